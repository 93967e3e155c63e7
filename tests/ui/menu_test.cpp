/*
 * Checks the main window's menu bar against a flat text listing, then which items are enabled when
 * no round is cached. describe walks the bar's actions depth first, turning each item into one
 * line that holds its object name, caption, shortcut and whether it is checkable. The first test
 * compares the whole listing at once, so adding, renaming, reordering or re-keying any item shows
 * up as a difference. The second test opens the window with round 0 and checks the enabled state
 * item by item.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/frmMain.h"

namespace brenvik::ui {
namespace {

// One line per entry: indent, object name | caption | shortcut | "check"; "-" a separator.
void describe(const QList<QAction*>& actions, const std::string& indent,
              std::vector<std::string>& out) {
    // Each submenu level adds two spaces to the indent. For example, mnuFile_Csv_Open sits under
    // File, then CSV, so its line starts with four spaces.
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out.push_back(indent + "-");
            continue;
        }
        // PortableText gives the shortcut as text such as "Ctrl+O", the same on every platform. An
        // item without a shortcut gives an empty field, so its line ends in "|" unless "|check"
        // follows.
        out.push_back(indent + a->objectName().toStdString() + "|" + a->text().toStdString() + "|" +
                      a->shortcut().toString(QKeySequence::PortableText).toStdString() +
                      (a->isCheckable() ? "|check" : ""));
        // A submenu's entries are written straight after the item that opens it, so the listing
        // follows the menus from top to bottom.
        if (QMenu* sub = a->menu()) describe(sub->actions(), indent + "  ", out);
    }
}

class MainMenuTest : public test::UiTest {};

TEST_F(MainMenuTest, EveryItemWithCaptionShortcutAndSeparators) {
    frmMain w;
    std::vector<std::string> got;
    describe(w.menuBar()->actions(), "", got);
    const std::vector<std::string> expected = {
        "mnuFile|ファイル(&F)|",
        "  mnuFile_new|新規作成(&N)|",
        "  mnuFile_Open|開く(&O)...|Ctrl+O",
        "  -",
        "  mnuFile_SaveAs|名前を付けて保存(&A)...|",
        "  -",
        "  mnuFile_Csv|CSV ファイル(&C)|",
        "    mnuFile_Csv_Open|開く(&O)...|",
        "    -",
        "    mnuFile_Csv_Save|保存(&S)...|",
        "  -",
        "  mnuFile_Print|印刷(&P)...|Ctrl+P",
        "  -",
        "  mnuFile_End|終了(&X)|",
        "mnuView|表示(&V)|",
        "  mnuView_VoteGraph|投票率グラフの表示|Ctrl+G|check",
        "  mnuView_VoteGraphText|投票率パーセントの表示||check",
        "  mnuView_PlayerGraph|予想確率の表示||check",
        "  -",
        "  mnuView_Nomal|拡大サイズ(&B)|Ctrl+B|check",
        "  mnuView_Min|標準サイズ(&N)|Ctrl+N|check",
        "  mnuView_Mark|マークサイズ(&M)|Ctrl+M|check",
        "  -",
        "  mnuView_TopWindow|常に最前面に表示|Ctrl+T|check",
        "mnuData|データ(&D)|",
        "  mnuData_OfficialDownload(0)|開催情報をダウンロード|",
        "  mnuData_OfficialDownload(1)|投票状況情報をダウンロード|",
        "  mnuData_OfficialDownload(2)|結果情報をダウンロード|",
        "  -",
        "  mnuData_SetNoGame|未開催情報を設定|",
        "  mnuData_SetNoGameClear|未開催情報の設定を解除|",
        "mnuTool|ツール(&T)|",
        "  mnuTool_Money|推定配当(&M)...|",
        "  -",
        "  mnuTool_Probability|予想確率(&R)...|",
        "  mnuTool_Best|期待値の高いシングル(&B)...|",
        "  -",
        "  mnuTool_ClipCopy|クリップボードへ予想をコピー(&C)|",
        "  mnuTool_OLD|旧バージョン互換|",
        "    mnuTool_PatternChecker|パターンチェック(&P)...||check",
        "  -",
        "  mnuTool_Option|オプション(&O)...|",
        "mnuHelp|ヘルプ(&H)|",
        "  mnuHelp_Version|バージョン情報(&A)...|",
    };
    EXPECT_EQ(got, expected);
}

TEST_F(MainMenuTest, WithoutARoundTheDataItemsAreOff) {
    // Only the five data items depend on a round. Everything else must stay usable without one,
    // including Print, the payout and probability tools, and the pattern checker.
    frmMain w;  // no cached round: round 0
    const MainMenu& m = w.menu();
    for (QAction* a :
         {m.mnuData_OfficialDownload[0], m.mnuData_OfficialDownload[1],
          m.mnuData_OfficialDownload[2], m.mnuData_SetNoGame, m.mnuData_SetNoGameClear})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // This list covers the remaining items of the bar, separators and parent menus aside, so an
    // item disabled by mistake is named in the failure.
    for (QAction* a : {m.mnuFile_new,         m.mnuFile_Open,          m.mnuFile_SaveAs,
                       m.mnuFile_Csv_Open,    m.mnuFile_Csv_Save,      m.mnuFile_End,
                       m.mnuView_VoteGraph,   m.mnuView_VoteGraphText, m.mnuView_Nomal,
                       m.mnuView_Min,         m.mnuView_Mark,          m.mnuView_TopWindow,
                       m.mnuTool_ClipCopy,    m.mnuTool_Option,        m.mnuHelp_Version,
                       m.mnuFile_Print,       m.mnuTool_Money,         m.mnuTool_PatternChecker,
                       m.mnuView_PlayerGraph, m.mnuTool_Probability,   m.mnuTool_Best})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

}  // namespace
}  // namespace brenvik::ui
