/*
 * Reads and writes the prediction data file: header lines of the form key = value, the multi
 * marks, a pattern ID, the singles as one hexadecimal line each between tags, a vote block in XML
 * and an optional block of figures. FileLoadKVR first checks the file type from its first eight
 * lines only, then has Load read the whole text through LoadText, and turns the result into a
 * LoadedPrediction. FileSaveKVR builds a KvrData from the selection and has Save write SaveText's
 * output, replacing the file. Both directions update progressLog() every ProgressStep singles and
 * close it on every path. BuildData and ToPrediction map the multi rows in opposite directions, so
 * saved marks load back unchanged.
 */
#include "files/clsTFileKVR.h"

#include <array>
#include <exception>
#include <fstream>

#include "app/AppInfo.h"
#include "app/BusyPointer.h"
#include "app/Classic.h"
#include "app/ProgressLog.h"
#include "app/RuntimeError.h"
#include "app/Utf8.h"
#include "app/basStandard.h"
#include "app/clsFileStream.h"
#include "app/clsFileSystemObject.h"
#include "engine/PatternSelection.h"
#include "files/TextFile.h"
#include "lottery/clsTotoNo.h"
#include "official/clsXmlVote.h"

namespace brenvik {
namespace {

// The classic "input past end of file".
constexpr int32_t InputPastEnd = 62;
// Every missing closing tag and every short header ends the read with this error.
[[noreturn]] void raisePastEnd() {
    err::raise(InputPastEnd, "ファイルにこれ以上データがありません。");
}

// Progress is reported once per this many singles, not once per single.
constexpr int32_t ProgressStep = 1001;

// Writes the bits of number as upper-case hexadecimal without leading zeros: 255 gives "FF", 0
// gives "0", and -1 gives "FFFFFFFF", which hexOf reads back as -1.
void appendHex(std::string& text, int32_t number) {
    auto v = static_cast<uint32_t>(number);
    char digits[8];
    int n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[v & 15u];
        v >>= 4;
    } while (v != 0);
    while (n > 0) text += digits[--n];
}

// A singles line as a hexadecimal number; up to 8 digits a signed 32-bit pattern, as "&H"
// reads it.
int32_t hexOf(std::string_view line) {
    // The fast path takes one to eight hex digits of either case, and the cast makes eight-digit
    // values above 7FFFFFFF negative; anything else, an empty line included, is left to
    // classic::toLong.
    if (!line.empty() && line.size() <= 8) {
        uint32_t v = 0;
        bool digitsOnly = true;
        for (const char c : line) {
            uint32_t d;
            if (c >= '0' && c <= '9')
                d = static_cast<uint32_t>(c - '0');
            else if (c >= 'A' && c <= 'F')
                d = static_cast<uint32_t>(c - 'A' + 10);
            else if (c >= 'a' && c <= 'f')
                d = static_cast<uint32_t>(c - 'a' + 10);
            else {
                digitsOnly = false;
                break;
            }
            v = (v << 4) | d;
        }
        if (digitsOnly) return static_cast<int32_t>(v);
    }
    return classic::toLong("&H" + std::string(line));
}

// The longest line the first lines of a data file may have. The program writes none longer
// than its legal notice; a longer one is no header, and reading on would only cost time.
constexpr std::size_t MaxHeaderLineBytes = 4096;

// Up to `count` leading lines of a file, without reading more of it than they need. Lines end
// at CR LF, LF or CR. False, at once, when one of them is longer than any header line.
bool leadingLines(const std::string& strFullPath, std::size_t count,
                  std::vector<std::string>& lines) {
    // Binary mode, so that line ends are found here and not translated by the stream.
    std::ifstream in(strFullPath, std::ios::binary);
    if (!in) {
        // The two failures are told apart: a missing file raises FileNotFound, and any other open
        // failure raises PathFileAccess.
        if (!clsFileSystemObject().FileExists(strFullPath)) err::raise(err::FileNotFound);
        err::raise(err::PathFileAccess);
    }
    lines.clear();
    std::string bytes;
    std::size_t start = 0;  // of the line being read
    std::size_t scan = 0;   // where its end is looked for next
    bool atEnd = false;
    char chunk[4096];
    while (lines.size() < count) {
        const std::size_t end = bytes.find_first_of("\r\n", scan);
        // A CR as the last byte read may still be followed by its LF.
        const bool known =
            end != std::string::npos && (bytes[end] == '\n' || end + 1 < bytes.size() || atEnd);
        // For example, a chunk ending in "abc\r" leaves its CR unresolved until the next chunk
        // shows whether an LF follows; a lone CR ends the line only when a byte follows it or the
        // file has ended.
        if (known) {
            if (end - start > MaxHeaderLineBytes) return false;
            lines.push_back(
                textfile::fromFileBytes(std::string_view(bytes).substr(start, end - start)));
            // A CR followed by an LF is taken as one line end, so CR LF does not produce an extra
            // empty line.
            start =
                end +
                (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
            scan = start;
            continue;
        }
        // An unfinished line is refused as soon as it passes the limit, so a file without line
        // ends stops after about 4 KiB instead of being read whole.
        if (bytes.size() - start > MaxHeaderLineBytes) return false;
        if (atEnd) {
            // A last line without its end counts.
            if (start < bytes.size())
                lines.push_back(textfile::fromFileBytes(std::string_view(bytes).substr(start)));
            break;
        }
        // The next search resumes at the unresolved CR if there is one, otherwise after all bytes
        // now held.
        scan = end == std::string::npos ? bytes.size() : end;
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        // A short read sets the stream's fail state, which the next pass takes as the end of the
        // file.
        atEnd = !in;
    }
    return true;
}

// Shared by readFigures and SaveText, so a block that was saved is found again on load.
constexpr std::string_view FiguresBegin = "<予想確率>";
constexpr std::string_view FiguresEnd = "</予想確率>";

// The lines of a file with their numbers, for messages that name a line.
class NumberedLines {
  public:
    // A copy carries the position and the count, which lets closedAhead look ahead without moving
    // the reader.
    explicit NumberedLines(std::string_view text) : cursor_(text) {}
    bool next(std::string_view& line) {
        if (!cursor_.next(line)) return false;
        ++number_;
        return true;
    }
    std::size_t number() const { return number_; }

  private:
    textfile::LineCursor cursor_;
    std::size_t number_ = 0;
};

std::string namedLine(std::size_t number, std::string_view line, const std::string& fault) {
    return std::to_string(number) + "行目「" + utf8::clip(line, 40) + "」: " + fault + "。";
}

// Where the next closing line of a figures block is, found once for the whole file: a file of
// many opening lines costs no more than one of a few.
struct BlockEnds {
    // A scan that once found no closing line sets noneAhead for good: no later position can have
    // one, so later blocks fail at once.
    std::size_t next = 0;  // line number of the next closing line known
    bool noneAhead = false;
};

bool closedAhead(const NumberedLines& lines, BlockEnds& ends) {
    if (ends.noneAhead) return false;
    // A closing line found earlier that lies past the current line also closes this block, so no
    // new scan is made.
    if (ends.next > lines.number()) return true;
    NumberedLines probe = lines;
    std::string_view line;
    while (probe.next(line))
        if (line == FiguresEnd) {
            ends.next = probe.number();
            return true;
        }
    ends.noneAhead = true;
    return false;
}

// The block after its first line, up to its closing line or the first fault. Empty when it
// is sound, else what is wrong with it. A block that is never closed is read no further: the
// lines after its first line are read as if it were not there. After a fault inside a block
// the ordinary reading takes the rest of it, and ignores such lines.
std::string readFigures(NumberedLines& lines, BlockEnds& ends, PlayerFigures& figures) {
    // An unclosed block returns without reading a line, so LoadText reads the lines after the
    // opening line as ordinary lines.
    if (!closedAhead(lines, ends))
        return std::to_string(lines.number()) + "行目の" + std::string(FiguresBegin) +
               "が閉じていません。";
    std::string_view line;
    // Indexed by match number, 1 to 13; index 0 stays unused.
    std::array<bool, 14> seen{};
    std::string key, value;
    while (lines.next(line)) {
        if (line == FiguresEnd) break;
        if (textfile::isBlank(line)) continue;
        if (!textfile::splitKeyValue(line, key, value))
            return namedLine(lines.number(), line, "「試合番号 = 1:0:2」の形ではありません");
        std::size_t match = 0;
        // One or two digits between 1 and 13, so std::stoul cannot throw here: "07" is taken as 7,
        // while "0" and "14" are refused.
        if (key.empty() || key.size() > 2 ||
            key.find_first_not_of("0123456789") != std::string::npos ||
            (match = std::stoul(key)) < 1 || match > 13)
            return namedLine(lines.number(), line, "試合番号が正しくありません");
        // A second line for the same match is a fault, not an overwrite of the first.
        if (seen[match]) return namedLine(lines.number(), line, "第" + key + "試合が2回あります");
        const FigureFault fault = ParseFigureLine(value, figures.Text[match]);
        if (fault != FigureFault::None)
            return namedLine(lines.number(), line, FigureFaultText(fault));
        seen[match] = true;
    }
    // All 13 matches need a line; a block that closes early names the first missing match.
    for (std::size_t i = 1; i <= 13; ++i)
        if (!seen[i]) return "第" + std::to_string(i) + "試合の行がありません。";
    return {};
}

}  // namespace

std::string clsTFileKVR::FiguresWarning(const std::string& detail) {
    return "予想確率のブロックが正しくないため、予想確率なしで開きます。\r\n" + detail;
}

bool clsTFileKVR::DataTypeCheck(const std::string& strFileName, int32_t& lngDataVersion) {
    try {
        std::vector<std::string> lines;
        // Eight lines hold the Software, DataType and DataVersion keys that SaveText writes. A
        // shorter file raises past end and is reported, while an overlong header line only returns
        // false.
        if (!leadingLines(clsFileSystemObject().GetFullPath(strFileName), 8, lines)) return false;
        if (lines.size() < 8) raisePastEnd();
        bool software = false, dataType = false;
        std::string key, value;
        for (const std::string& line : lines) {
            // Comment lines and lines without a key are skipped; a repeated key can only turn a
            // flag on, never off.
            if (!line.empty() && line.front() == ';') continue;
            if (!textfile::splitKeyValue(line, key, value)) continue;
            if (key == "Software")
                software = software || value == app::ProductName;
            else if (key == "DataType")
                dataType = dataType || value == "toto";
            else if (key == "DataVersion")
                lngDataVersion = classic::toLong(value);
        }
        // The program name and the data type must both match; the version is passed back but
        // decides nothing here.
        return software && dataType;
    } catch (const std::exception& e) {
        report_.error("DataTypeCheck", e);
    }
    return false;
}

std::string clsTFileKVR::SaveText(const KvrData& data) const {
    // A negative count, or one beyond the list, is refused before any text is built.
    if (data.SingleCount < 0 || static_cast<std::size_t>(data.SingleCount) > data.Singles.size())
        err::raise(err::SubscriptOutOfRange);
    std::string multi;
    convert_.Long2ToString(data.Multi, multi);
    std::string text;
    text.reserve(1024 + static_cast<std::size_t>(data.SingleCount) * 7);
    auto line = [&text](const std::string& s) {
        text += s;
        text += "\r\n";
    };
    // These first eight lines, down to the blank line after DataVersion, are the ones
    // DataTypeCheck reads.
    line(";Talvenmoore Data File (.kvr)");
    line(std::string(";") + app::LegalCopyright);
    line("");
    line(std::string("Software    = ") + app::ProductName);
    line("SoftVersion = " + basStandard::AppVersionText());
    line("DataType    = toto");
    line("DataVersion = 1");
    line("");
    line("Kaisaikai = " + std::to_string(data.Kaisaikai));
    line("");
    line("Multi = " + multi);
    line("");
    line("PatternID = " + std::to_string(data.PatternID));
    line("");
    line("SingleCount = " + std::to_string(data.SingleCount));
    line("");
    line("<SingleData>");
    int32_t sinceStep = 0;
    for (int32_t i = 0; i < data.SingleCount; ++i) {
        // Each single is appended directly with its CR LF, without building a string for each of
        // many lines.
        appendHex(text, data.Singles[static_cast<std::size_t>(i)]);
        text += "\r\n";
        if (++sinceStep >= ProgressStep) {
            sinceStep = 0;
            progressLog().setProgress(i, data.SingleCount);
        }
    }
    // Progress ends at the full count, even when the count is not a multiple of ProgressStep.
    progressLog().setProgress(data.SingleCount, data.SingleCount);
    line("</SingleData>");
    line("");
    clsXmlVote xml;
    xml.Vote(data.Vote);
    text += xml.GetXmlString(false);
    // Lines "1 = ..." to "13 = ..." are written only when there are figures; a file without the
    // block loads back as having none.
    if (data.Figures) {
        line("");
        line(std::string(FiguresBegin));
        for (std::size_t i = 1; i <= 13; ++i)
            line(std::to_string(i) + " = " + data.Figures->Line(i));
        line(std::string(FiguresEnd));
    }
    return text;
}

bool clsTFileKVR::Save(const std::string& strFileName, const KvrData& data, bool blnShowError) {
    BusyScope busy;
    ProgressLog& wait = progressLog();
    try {
        wait.open("KVRファイルに保存中");
        wait.setProgress(0, data.SingleCount);
        const std::string path = clsFileSystemObject().GetFullPath(strFileName);
        // The text is built in full before WriteFileReplacing runs, so a fault while building it
        // leaves any existing file as it was.
        clsFileStream::WriteFileReplacing(path, textfile::toFileBytes(SaveText(data)));
        wait.close();
        return true;
    } catch (const std::exception& e) {
        wait.close();
        // With blnShowError false, the failure shows only in the return value.
        if (blnShowError) report_.error("Save", e);
    }
    return false;
}

KvrData clsTFileKVR::LoadText(const std::string& utf8Text, std::string* figuresWarning) const {
    KvrData data;
    bool singlesSized = false;
    std::string figuresFault;  // the first bad block's: then no block is taken
    BlockEnds blockEnds;
    NumberedLines lines(utf8Text);
    std::string_view line;
    std::string key, value;
    // Each line is tried as key = value first, otherwise compared to the block tags; unknown keys
    // and other lines are ignored, and SingleCount must come before the singles block.
    while (lines.next(line)) {
        if (!line.empty() && line.front() == ';') continue;
        if (textfile::splitKeyValue(line, key, value)) {
            if (key == "Kaisaikai") {
                data.Kaisaikai = classic::toLong(value);
            } else if (key == "Multi") {
                convert_.StringToLong2(value, data.Multi);
                // Only the mark states 0 to 3 can go into the multi.
                for (std::size_t r = 0; r < 3; ++r)
                    for (std::size_t e = 0; e < 13; ++e)
                        if (data.Multi(r, e) < 0 || data.Multi(r, e) > 3) err::raise(err::Overflow);
            } else if (key == "PatternID") {
                data.PatternID = classic::toLong(value);
            } else if (key == "SingleCount") {
                const int32_t count = classic::toLong(value);
                // The count sizes the list: never more than there are singles.
                if (count < 0 || count > MaxSingleCount) err::raise(err::SubscriptOutOfRange);
                data.SingleCount = count;
                progressLog().setProgress(0, count);
                // Every single starts as 0, so a block with fewer lines than the count leaves the
                // rest at 0; a second SingleCount resizes and clears the list.
                data.Singles.assign(static_cast<std::size_t>(count), 0);
                singlesSized = true;
            }
        } else if (line == "<SingleData>") {
            std::size_t n = 0;
            int32_t sinceStep = 0;
            for (;;) {
                if (!lines.next(line)) raisePastEnd();
                if (line == "</SingleData>") break;
                // Singles before any SingleCount, or more of them than it names, fail the load.
                if (!singlesSized || n >= data.Singles.size()) err::raise(err::SubscriptOutOfRange);
                data.Singles[n++] = hexOf(line);
                if (++sinceStep >= ProgressStep) {
                    sinceStep = 0;
                    progressLog().setProgress(static_cast<long long>(n), data.SingleCount);
                }
            }
            progressLog().setProgress(data.SingleCount, data.SingleCount);
        } else if (line == "<投票状況>") {
            // The block is gathered from its opening tag to its closing tag, with blank lines
            // dropped and the rest joined by CR LF, and then parsed whole.
            std::string xml(line);
            for (;;) {
                if (!lines.next(line)) raisePastEnd();
                if (textfile::isBlank(line)) continue;
                xml += "\r\n";
                xml += line;
                if (line == "</投票状況>") break;
            }
            clsXmlVote reader;
            reader.SetXmlString(xml, false);
            data.Vote = reader.Vote();
        } else if (line == FiguresBegin) {
            PlayerFigures figures;
            const std::string fault = readFigures(lines, blockEnds, figures);
            // A sound block replaces any earlier one; only the first fault is kept for the
            // warning.
            if (fault.empty())
                data.Figures = std::move(figures);
            else if (figuresFault.empty())
                figuresFault = fault;
        }
    }
    // Any faulty block discards all figures, even a sound block elsewhere in the file; the warning
    // is written only when the caller passed a place for it.
    if (!figuresFault.empty()) {
        data.Figures.reset();
        if (figuresWarning) *figuresWarning = FiguresWarning(figuresFault);
    }
    return data;
}

bool clsTFileKVR::Load(const std::string& strFileName, KvrData& data) {
    BusyScope busy;
    ProgressLog& wait = progressLog();
    try {
        wait.open("KVRファイルの読込中");
        wait.setProgress(0, 1);
        std::string warning;
        KvrData read =
            LoadText(textfile::readText(clsFileSystemObject().GetFullPath(strFileName)), &warning);
        wait.close();
        // data is assigned only after LoadText succeeded, so a failed load leaves the caller's
        // data untouched.
        data = std::move(read);
        if (!warning.empty()) showWarning(app::Title, warning);
        return true;
    } catch (const std::exception& e) {
        wait.close();
        report_.error("Load", e);
    }
    return false;
}

KvrData clsTFileKVR::BuildData(int32_t lngRound, const MultiMarks& marks,
                               const PatternSelection& selection, const VoteRecord& vote,
                               const std::optional<PlayerFigures>& figures) {
    KvrData data;
    data.Kaisaikai = lngRound;
    // marks is indexed from 1: entries 1 to 13 fill multi row 1, entries 14 to 26 fill row 0, and
    // entries 27 to 39 fill row 2, so marks[14] goes to Multi(0, 0).
    for (std::size_t i = 1; i <= 13; ++i) {
        data.Multi(1, i - 1) = marks[i];
        data.Multi(0, i - 1) = marks[13 + i];
        data.Multi(2, i - 1) = marks[26 + i];
    }
    // The pattern ID is 0 when the selection has no list entry selected.
    data.PatternID = selection.SelectedListIndex() > 0 ? selection.GetPatternID() : 0;
    const std::vector<SingleRecord>& singles = selection.Singles();
    // The count and the list come from the same singles, so SaveText's bounds check holds for data
    // built here.
    data.SingleCount = static_cast<int32_t>(singles.size());
    data.Singles.reserve(singles.size());
    const clsTotoNo numbers;
    for (const SingleRecord& s : singles) data.Singles.push_back(numbers.GetByteNo(s.Outcome));
    data.Vote = vote;
    data.Figures = figures;
    return data;
}

bool clsTFileKVR::FileSaveKVR(const std::string& strFileName, int32_t lngRound,
                              const MultiMarks& marks, PatternSelection& selection,
                              const VoteRecord& vote, const std::optional<PlayerFigures>& figures) {
    // SetQelData runs with the marks before BuildData reads the selection's pattern and singles.
    selection.SetQelData(marks);
    return Save(strFileName, BuildData(lngRound, marks, selection, vote, figures), true);
}

LoadedPrediction clsTFileKVR::ToPrediction(const KvrData& data) {
    LoadedPrediction p;
    p.Kaisaikai = data.Kaisaikai;
    p.PatternID = data.PatternID;
    // Reverses BuildData's row mapping: row 1 returns to marks 1 to 13, row 0 to 14 to 26, and row
    // 2 to 27 to 39.
    for (std::size_t i = 1; i <= 13; ++i) {
        // Load let only 0 to 3 through.
        p.Marks[i] = static_cast<uint8_t>(data.Multi(1, i - 1));
        p.Marks[13 + i] = static_cast<uint8_t>(data.Multi(0, i - 1));
        p.Marks[26 + i] = static_cast<uint8_t>(data.Multi(2, i - 1));
    }
    p.Vote = data.Vote;
    p.Figures = data.Figures;
    return p;
}

bool clsTFileKVR::FileLoadKVR(const std::string& strFileName, LoadedPrediction& loaded) {
    int32_t version = 0;
    // Only the header is read here, so a file of another kind gets the type warning without a full
    // read.
    if (!DataTypeCheck(strFileName, version)) {
        showWarning("ファイルタイプ警告",
                    std::string(app::ProductName) + "のファイルではありません。");
        return false;
    }
    KvrData data;
    if (!Load(strFileName, data)) {
        showWarning(app::Title, "ファイルの読込に失敗しました。");
        return false;
    }
    loaded = ToPrediction(data);
    return true;
}

bool clsTFileKVR::SelectLoadedPattern(PatternSelection& selection, const MultiMarks& marks,
                                      int32_t lngPatternID) {
    // At most two attempts are made to show the marks and select the ID; the warning appears only
    // when both fail and the ID is positive, so an ID of 0 fails silently.
    selection.ShowMultiHelp(marks);
    if (selection.SelectPatternID(lngPatternID)) return true;
    selection.ShowMultiHelp(marks);
    if (selection.SelectPatternID(lngPatternID)) return true;
    if (lngPatternID > 0)
        showWarning(" パターン読込エラー",
                    "パターンID：" + std::to_string(lngPatternID) +
                        " が見つかりません。\r\nパターンファイルを確認して下さい。");
    return false;
}

void clsTFileKVR::ApplyToSelection(PatternSelection& selection, const MultiMarks& marks,
                                   int32_t lngPatternID) {
    // The ID is stored and single mode turned off before the pattern is selected; SetQelData runs
    // last, whether or not the selection succeeded.
    selection.LoadedPatternID(lngPatternID);
    selection.SingleMode(false);
    SelectLoadedPattern(selection, marks, lngPatternID);
    selection.SetQelData(marks);
}

}  // namespace brenvik
