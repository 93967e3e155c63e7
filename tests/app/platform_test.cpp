/*
 * Checks how ErrorReport builds message-box titles and texts, how WithExtension adds a file
 * extension, and how fileDialogs behaves with and without the recording implementation.
 */
#include <gtest/gtest.h>

#include "app/FileDialogs.h"
#include "app/Messages.h"
#include "app/RuntimeError.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

// Titles join "Brenvik", the owner and the procedure with " / ". An empty procedure drops the last
// part, giving "Brenvik / basMain".
TEST(ErrorReport, MessageIsAWarningTitledByProgramOwnerAndProcedure) {
    test::MessageRecorder rec;
    ErrorReport("clsIniFile").message("GetItem", "Initialize Err");
    ErrorReport("basMain").message("", "x");
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik / clsIniFile / GetItem");
    EXPECT_EQ(rec.boxes[0].text, "Initialize Err");
    EXPECT_EQ(rec.boxes[1].title, "Brenvik / basMain");
}

// error() shows the RuntimeError's description followed by " ( number )", in an Error box rather
// than a Warning.
TEST(ErrorReport, RuntimeErrorIsAnErrorBoxWithDescriptionAndNumber) {
    test::MessageRecorder rec;
    ErrorReport("clsFileStream").error("SaveToFile", RuntimeError(75, err::describe(75)));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik / clsFileStream / SaveToFile");
    EXPECT_EQ(rec.boxes[0].text, "パス名が無効です。 ( 75 )");
}

// Only the final extension of the last path part is compared, ignoring letter case; anything else
// gets ".csv" appended.
TEST(FileDialogs, ChosenNameGetsTheExtensionUnlessItHasIt) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"/u/a.txt", "/u/a.txt.csv"},  // another extension stays and gets ours
        {"/u/a.CSV", "/u/a.CSV"},      // any letter case counts
        {"/u/pred", "/u/pred.csv"},
        {"/u.d/pred", "/u.d/pred.csv"},  // a dot in a folder name is no extension
        {"/u/a.csv.bak", "/u/a.csv.bak.csv"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithExtension(c.name, "csv"), c.expected) << c.name;
}

// With no dialog implementation, openFile returns no value. The recorder answers the save with the
// one chosen name and logs both requests in order, flagging the save.
TEST(FileDialogs, WithoutAnImplementationEveryDialogIsCancelled) {
    EXPECT_FALSE(fileDialogs().openFile({}).has_value());
    test::FileDialogRecorder rec;
    rec.choose("/x/a.kvr");
    EXPECT_EQ(fileDialogs().saveFile({"t", "d", "*.kvr", "/x", "p.kvr"}), "/x/a.kvr");
    EXPECT_FALSE(fileDialogs().openFile({}).has_value());
    ASSERT_EQ(rec.requests.size(), 2u);
    EXPECT_TRUE(rec.requests[0].save);
    EXPECT_EQ(rec.requests[0].request.proposedName, "p.kvr");
}

}  // namespace
}  // namespace brenvik
