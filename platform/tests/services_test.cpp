// Tests of the platform services: class registry, message boxes, recording printer, system.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace {

// ---- class registry -------------------------------------------------------------------

class Widget : public Object {
public:
    // The value 7 lets a test prove that the object it got back is a usable Widget, not just a
    // non-null pointer.
    virtual int id() const { return 7; }
};
// Shares only the Object base with Widget, so a factory that makes one succeeds while the cast to
// Widget must fail.
class Other : public Object {};

// Registers Widget as a namespace-scope object, during static initialization, so the tests below
// find the class without registering it themselves. The class id mixes upper and lower case on
// purpose: the lookups use other spellings.
registry::Registrar widgetReg("{3F2A0C11-aaaa-4B2C-9D0E-112233445566}", "Test.Widget",
                              [] { return std::make_shared<Widget>(); });

TEST(Registry, CreatesByClassIdOrProgIdWhateverBracesAndCase) {
    // The third id is two adjacent literals that the compiler joins into one, with blanks around
    // the braces. The last two ids show that the name ignores case as the class id does.
    for (const char* id :
         {"{3F2A0C11-AAAA-4B2C-9D0E-112233445566}", "3f2a0c11-aaaa-4b2c-9d0e-112233445566",
          "  {3F2A0C11-aaaa-4B2C-"
          "9D0E-112233445566}  ",
          "Test.Widget", "test.widget"}) {
        EXPECT_TRUE(registry::isRegistered(id)) << id;
        auto w = registry::createAs<Widget>(id);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_TRUE(w) << id;
        EXPECT_EQ(w->id(), 7);
    }
    // Each creation is a new object.
    EXPECT_NE(registry::create("Test.Widget"), registry::create("Test.Widget"));
}

// Separates two failures: 429 when no object can be made, 13 when an object is made but is not of
// the type asked for. The classes registered here are not removed afterwards, so their ids must
// not clash with those of other tests.
TEST(Registry, UnknownIdIsError429AndWrongTypeIs13) {
    EXPECT_FALSE(registry::isRegistered("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_FALSE(registry::isRegistered(""));
    try {
        // The result is dropped because the call has to throw. FAIL on the next line is reached
        // only if it returns, and VbError is the only type caught here.
        registry::create("{00000000-0000-0000-0000-000000000000}");
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 429);
    }
    // An empty second argument registers the class by its id alone. The lookup below leaves out
    // the braces, so it also goes through the id clean-up before it reaches the type check.
    registry::registerClass("{11111111-0000-0000-0000-000000000000}", "",
                            [] { return std::make_shared<Other>(); });
    try {
        registry::createAs<Widget>("11111111-0000-0000-0000-000000000000");
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
    // A factory that gives nothing cannot create the object either.
    registry::registerClass("{22222222-0000-0000-0000-000000000000}", "Test.Null",
                            [] { return ObjectPtr(); });
    // Test.Null is registered, so the lookup succeeds and the error comes from the empty pointer
    // that the factory returns. The caller sees the same 429 as for an unknown id.
    try {
        registry::create("Test.Null");
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 429);
    }
}

// ---- message boxes --------------------------------------------------------------------

TEST(MessageBoxes, DefaultAnswerOfEachStyle) {
    // A style combines a button set, an optional icon and an optional default button with bitwise
    // or. The default button counts within its own set: DefaultButton2 is Cancel in OKCancel but
    // No in YesNoCancel. With no default flag the first button answers.
    struct Case {
        int style;
        ui::Answer answer;
    } cases[] = {
        {ui::OKOnly, ui::OK},
        {ui::OKCancel, ui::OK},
        {ui::OKCancel | ui::DefaultButton2, ui::Cancel},
        {ui::AbortRetryIgnore | ui::DefaultButton3, ui::Ignore},
        {ui::YesNoCancel | ui::DefaultButton2, ui::No},
        {ui::YesNo | ui::Question, ui::Yes},
        {ui::YesNo | ui::Question | ui::DefaultButton2, ui::No},
        {ui::RetryCancel | ui::Exclamation, ui::Retry},
        {ui::OKOnly | ui::DefaultButton3, ui::OK},  // beyond the last button: the first
        {ui::YesNo | ui::DefaultButton3, ui::Yes},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::defaultAnswer(c.style), c.answer) << c.style;
    // Each function must mask out the other parts of the style, or a comparison with a plain
    // constant would fail as soon as an icon or a default button is added.
    EXPECT_EQ(ui::buttonsOf(ui::RetryCancel | ui::Exclamation), ui::RetryCancel);
    EXPECT_EQ(ui::iconOf(ui::RetryCancel | ui::Exclamation | ui::DefaultButton2), ui::Exclamation);
}

TEST(MessageBoxes, ScriptAnswersInOrderThenDefaultsAndRecordsEachBox) {
    // Constructing the object installs it as the current service, so the ui::MsgBox calls below
    // reach it without being handed a reference.
    ui::ScriptedMessageBoxes boxes;
    boxes.answer(ui::Retry);
    boxes.answer(ui::Cancel);
    const int style = ui::RetryCancel | ui::Exclamation;
    EXPECT_EQ(ui::MsgBox("No se pudo abrir", style, "Abrir"), ui::Retry);
    EXPECT_EQ(ui::MsgBox("No se pudo abrir", style, "Abrir"), ui::Cancel);
    // Both scripted answers are used up by now, so the box falls back to the default of its style:
    // the second button of YesNo, which is No.
    EXPECT_EQ(ui::MsgBox("Sin guion", ui::YesNo | ui::DefaultButton2, "T3"), ui::No);
    // Stops the test if a box is missing, since the checks below index into the list. Boxes
    // answered by default are recorded like the scripted ones, hence three.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "No se pudo abrir");
    EXPECT_EQ(boxes.shown()[0].style, style);
    EXPECT_EQ(boxes.shown()[0].title, "Abrir");
    EXPECT_EQ(boxes.shown()[1].answer, ui::Cancel);
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Abrir", "Abrir", "T3"}));
    EXPECT_EQ(boxes.texts().back(), "Sin guion");
    boxes.clear();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(MessageBoxes, ScriptedServiceInstallsAndRestores) {
    // Keeps the address of the service in force beforehand, to compare once both scopes have
    // closed.
    ui::MessageBoxService* before = &ui::messageBoxes();
    {
        ui::ScriptedMessageBoxes outer;
        EXPECT_EQ(&ui::messageBoxes(), &outer);
        {
            // The services nest like a stack: the inner one takes every box while it lives, and
            // its destructor puts the outer one back. They must therefore be destroyed in the
            // reverse order of their construction.
            ui::ScriptedMessageBoxes inner;
            ui::MsgBox("x");
            EXPECT_EQ(inner.shown().size(), 1u);
            EXPECT_TRUE(outer.shown().empty());
        }
        EXPECT_EQ(&ui::messageBoxes(), &outer);
    }
    EXPECT_EQ(&ui::messageBoxes(), before);
    // The default service answers with the default button without waiting for anyone.
    EXPECT_EQ(ui::MsgBox("texto", ui::YesNoCancel | ui::DefaultButton3, "T"), ui::Cancel);
}

// ---- recording printer ----------------------------------------------------------------

TEST(RecordingPrinter, FontFallsBackToCourierWhenNotInstalled) {
    prn::RecordingPrinter p;
    EXPECT_EQ(&prn::printer(), &p);
    // The name is matched without regard to case, and the printer then reports the installed
    // spelling, not the one it was given.
    ASSERT_TRUE(p.setFontName("Courier new"));
    EXPECT_EQ(p.fontName(), "Courier New");
    p.setInstalledFonts({"Arial"});
    // A font that is not installed is no failure: the call still returns true and the name becomes
    // Courier, although the list holds only Arial. Callers that care must read fontName() back.
    ASSERT_TRUE(p.setFontName("Courier New"));
    EXPECT_EQ(p.fontName(), "Courier");
    p.setFontSize(7);
    p.setFontBold(true);
    p.printLine("cabecera");
    // The checked at() calls throw if the job, page or line is missing, instead of reading out of
    // range. The line carries the font, size and weight in force when it was printed.
    const auto& line = p.jobs().at(0).pages.at(0).lines.at(0);
    EXPECT_EQ(line.font, "Courier");
    EXPECT_EQ(line.size, 7);
    EXPECT_TRUE(line.bold);
}

TEST(RecordingPrinter, LinesMoveDownByTheirFontAndKeepTheirPosition) {
    prn::RecordingPrinter p;
    p.setFontSize(10);
    // With the font a new printer starts with, a line takes 23 twips per point: 230 at 10 pt here
    // and 161 at 7 pt below.
    EXPECT_EQ(p.lineHeight(), 230);
    p.setCurrentX(500);
    p.setCurrentY(1000);
    p.printLine("a");
    // Printing a line returns X to the left edge and adds the line height to Y, here 1000 + 230 =
    // 1230. The recorded line keeps the position from before the move, 500 and 1000.
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 1230);
    p.setFontSize(7);
    p.printLine("");  // an empty line still takes its height
    EXPECT_EQ(p.currentY(), 1230 + 161);
    p.printLine(std::string(400, 'x'));  // wider than the page: kept whole
    const auto& lines = p.jobs().at(0).pages.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x, 500);
    EXPECT_EQ(lines[0].y, 1000);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[1].y, 1230);
    EXPECT_EQ(lines[2].text.size(), 400u);
}

// The same page and line heights as the Qt printer service, so that a page that fits on
// paper fits in a test.
TEST(RecordingPrinter, ModelsThePrintedA4PageAndItsLineHeights) {
    prn::RecordingPrinter p;
    EXPECT_EQ(p.pageHeight(), 16440);
    EXPECT_EQ(p.pageWidth(), 11500);
    // Turning the page swaps height and width, so fewer lines fit on it.
    p.setLandscape(true);
    EXPECT_EQ(p.pageHeight(), 11500);
    EXPECT_EQ(p.pageWidth(), 16440);
    struct Caso {
        const char* font;
        double size;
        long height;
    };
    // The height depends on the face as well as the size: at 10 pt Courier New takes 227, Arial
    // 230 and Times 233. Fractional sizes must be kept too, as 7.5 pt differs from both 7 and 8.
    const Caso casos[] = {
        {"Courier New", 6, 136}, {"Courier New", 7, 159},  {"Courier New", 7.5, 170},
        {"Courier New", 8, 181}, {"Courier New", 10, 227}, {"Courier New", 12, 272},
        {"Arial", 7.5, 172},     {"Arial", 10, 230},       {"Times", 8, 186},
        {"Times", 10, 233},
    };
    // All three faces must be listed first. Otherwise setFontName would fall back to Courier and
    // the heights would belong to another font.
    p.setInstalledFonts({"Courier New", "Arial", "Times"});
    for (const Caso& c : casos) {
        ASSERT_TRUE(p.setFontName(c.font));
        ASSERT_TRUE(p.setFontSize(c.size));
        EXPECT_EQ(p.lineHeight(), c.height) << c.font << " " << c.size;
    }
    // 63 lines of 8 pt "Courier New" fit a landscape page (63 x 181 = 11403), the 64th not.
    p.setFontName("Courier New");
    p.setFontSize(8);
    for (int i = 1; i <= 64; ++i) p.printLine("l" + std::to_string(i));
    ASSERT_EQ(p.jobs().at(0).pages.size(), 2u);
    EXPECT_EQ(p.jobs()[0].pages[0].lines.size(), 63u);
}

TEST(RecordingPrinter, FullPageContinuesOnNewPageWithNoLineLost) {
    prn::RecordingPrinter p;
    p.setFontSize(10);      // 230 twips a line
    p.setPageHeight(1000);  // four lines fit (920), the fifth does not
    // Nobody calls newPage here: printLine itself breaks the page when the next line would pass
    // the bottom. Nine lines thus split into 4, 4 and 1.
    for (int i = 1; i <= 9; ++i) p.printLine("line " + std::to_string(i));
    ASSERT_EQ(p.jobs().size(), 1u);
    const auto& pages = p.jobs()[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].lines.size(), 4u);
    EXPECT_EQ(pages[1].lines.size(), 4u);
    EXPECT_EQ(pages[2].lines.size(), 1u);
    // The line that did not fit is printed whole at the top of the next page, with Y back at 0, so
    // it is neither lost nor doubled.
    EXPECT_EQ(pages[1].lines[0].text, "line 5");
    EXPECT_EQ(pages[1].lines[0].y, 0);
    EXPECT_EQ(p.allLines().size(), 9u);
    EXPECT_EQ(p.allLines().back(), "line 9");
}

TEST(RecordingPrinter, PagesAndJobs) {
    prn::RecordingPrinter p;
    p.setLandscape(true);
    p.printLine("p1");
    p.setCurrentY(800);
    // An explicit page break resets Y whatever its value was, and stays within the same job.
    ASSERT_TRUE(p.newPage());
    EXPECT_EQ(p.currentY(), 0);
    p.printLine("p2");
    ASSERT_TRUE(p.endDoc());
    p.printLine("second job");  // the next output starts a new job
    ASSERT_EQ(p.jobs().size(), 2u);
    EXPECT_TRUE(p.jobs()[0].ended);
    EXPECT_TRUE(p.jobs()[0].landscape);
    EXPECT_EQ(p.jobs()[0].pages.size(), 2u);
    EXPECT_FALSE(p.jobs()[1].ended);
    EXPECT_EQ(p.jobs()[1].pages[0].lines[0].text, "second job");
    EXPECT_TRUE(p.endDoc());
    // Ending twice is harmless: the call succeeds and adds no empty job, so the count stays at
    // two.
    EXPECT_TRUE(p.endDoc());  // nothing open: nothing to end
    EXPECT_EQ(p.jobs().size(), 2u);
}

TEST(RecordingPrinter, FailSwitchesMakeOneCallFail) {
    prn::RecordingPrinter p;
    // The number is the call that fails, counted from 1, and the switch acts once: the third line
    // prints again. A failed line leaves no trace in the record.
    p.failPrintLineAt(2);
    EXPECT_TRUE(p.printLine("1"));
    EXPECT_FALSE(p.printLine("lost"));
    EXPECT_TRUE(p.printLine("3"));
    EXPECT_EQ(p.allLines(), (std::vector<std::string>{"1", "3"}));
    p.failNewPageAt(1);
    EXPECT_FALSE(p.newPage());
    EXPECT_TRUE(p.newPage());
    p.failEndDocAt(1);
    // A failed endDoc leaves the job open, so a caller can try again and end that same job.
    EXPECT_FALSE(p.endDoc());
    EXPECT_FALSE(p.jobs()[0].ended);
    EXPECT_TRUE(p.endDoc());
    EXPECT_TRUE(p.jobs()[0].ended);
}

TEST(RecordingPrinter, NoPrinterRefusesEverything) {
    prn::RecordingPrinter p;
    // With no printer available the setters refuse as well as the output calls, and no job is
    // opened by the attempts.
    p.setAvailable(false);
    EXPECT_FALSE(p.available());
    EXPECT_FALSE(p.setFontName("Courier New"));
    EXPECT_FALSE(p.setFontSize(7));
    EXPECT_FALSE(p.setFontBold(true));
    EXPECT_FALSE(p.setFontTransparent(true));
    EXPECT_FALSE(p.printLine("x"));
    EXPECT_FALSE(p.newPage());
    EXPECT_FALSE(p.endDoc());
    EXPECT_TRUE(p.jobs().empty());
}

TEST(RecordingPrinter, InstallsAndRestores) {
    prn::PrinterService* before = &prn::printer();
    {
        prn::RecordingPrinter a;
        // Passing false makes a printer that records without installing itself, so the current
        // service is still the first one. Being declared later, it is also destroyed first, and
        // must not disturb the service then either.
        prn::RecordingPrinter quiet(false);
        EXPECT_EQ(&prn::printer(), &a);
    }
    EXPECT_EQ(&prn::printer(), before);
}

// ---- system services ------------------------------------------------------------------

TEST(System, TempFileNames) {
    std::string tmp = sys::tempPath();
    ASSERT_FALSE(tmp.empty());
    // The trailing slash is part of the contract: the check further down joins the folder and the
    // name with nothing between them.
    EXPECT_EQ(tmp.back(), '/');
    EXPECT_TRUE(sys::directoryExists(tmp));

    // Without a number the function picks a free name and creates the file, which reserves it.
    // That is why the same prefix gives two different names.
    std::string a = sys::tempFileName(tmp, "_$$abc");
    std::string b = sys::tempFileName(tmp, "_$$abc");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    // rfind with position 0 tests for a prefix. Only the first three characters of "_$$abc" are
    // required in the name.
    EXPECT_EQ(a.rfind(tmp + "_$$", 0), 0u) << a;
    EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
    EXPECT_TRUE(sys::fileExists(a));  // created empty
    // Both files really exist on disk, so the test has to delete them. Removing the same one again
    // returns false rather than throwing.
    EXPECT_TRUE(sys::removeFile(a));
    EXPECT_TRUE(sys::removeFile(b));
    EXPECT_FALSE(sys::fileExists(a));
    EXPECT_FALSE(sys::removeFile(a));

    // With a number the name is only formed: low 16 bits in hexadecimal.
    std::string n = sys::tempFileName("/tmp", "ab", 0x12ABCu);
    // 0x12ABC keeps only 0x2ABC, giving "ab2ABC.tmp". The folder was passed without a final slash,
    // so one is added.
    EXPECT_EQ(n, "/tmp/ab2ABC.tmp");
    EXPECT_FALSE(sys::fileExists(n));
    EXPECT_EQ(sys::tempFileName("/no/such/folder", "x"), "");
    EXPECT_EQ(sys::tempFileName("/tmp", "../x", 1), "");  // cannot lead out of the folder
}

TEST(System, FilesFoldersAndPaths) {
    EXPECT_TRUE(sys::directoryExists("/tmp"));
    // A folder does not count as a file, and removeFile refuses it, so a wrong path cannot delete
    // a directory.
    EXPECT_FALSE(sys::fileExists("/tmp"));
    EXPECT_FALSE(sys::removeFile("/tmp"));
    EXPECT_FALSE(sys::fileExists(""));
    EXPECT_EQ(sys::normalisePath("C:\\DATOS\\iva.mdb"), "C:/DATOS/iva.mdb");
    std::string dir = sys::programDir();
    EXPECT_TRUE(sys::directoryExists(dir));
    // Unlike tempPath, this path has no final slash, so callers must add one before a file name.
    EXPECT_NE(dir.back(), '/');
    EXPECT_FALSE(sys::computerName().empty());
}

TEST(System, SleepWaitsAtLeastThatLong) {
    // The steady clock is not moved by changes to the system time. Only a lower bound is checked,
    // because a busy machine may sleep longer; the negative wait must simply return.
    auto t0 = std::chrono::steady_clock::now();
    sys::sleepMs(30);
    sys::sleepMs(-5);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - t0)
                  .count();
    EXPECT_GE(ms, 30);
}

}  // namespace
