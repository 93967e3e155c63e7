#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace brenvik::ui {

// The about box: title, version, legal notice and the maker's two links.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    // ownerOnTop: the owner stays on top, so the box must too.
    frmAbout(QWidget* owner, bool ownerOnTop, const std::string& version);

    // The main window's バージョン情報: a new box, modal over the owner, gone once closed.
    static void ShowForm(QWidget* owner, bool ownerOnTop, const std::string& version);

    void lblWeb_Click();
    void lblMail_Click();

    QLabel* imgApp = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblWeb = nullptr;
    QLabel* lblMail = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brenvik::ui
