// The line-printing routine: the font it chooses, the fall-back, and what reaches the page.
#include <gtest/gtest.h>

#include "app/listings/BFG_IMP.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace {

// A device that reports a font name of its own after the name is set.
class ImpresoraNombreFijo : public prn::RecordingPrinter {
public:
    // The name given here is what the routine reads back after setting a font, whatever it asked
    // for. That lets a test try names that setInstalledFonts would not produce.
    explicit ImpresoraNombreFijo(std::string nombre) : nombre_(std::move(nombre)) {}
    std::string fontName() const override { return nombre_; }

private:
    std::string nombre_;
};

// Another installed font and none at all lead to the same fall-back. Size and weight are checked
// in each case, because choosing a second font must not lose them.
TEST(ImprimirCadena, ChoosesCourierNewOrFallsBackToCourierKeepingSizeAndWeight) {
    struct Caso {
        std::vector<std::string> instaladas;
        bool negrita;
        long tamano;
        const char* fuente;
    } casos[] = {
        {{"Courier New"}, true, 9, "Courier New"},
        {{"Courier New"}, false, 7, "Courier New"},
        {{"Arial"}, true, 7, "Courier"},
        {{}, false, 9, "Courier"},
    };
    for (const Caso& c : casos) {
        prn::RecordingPrinter p;
        p.setInstalledFonts(c.instaladas);
        EXPECT_TRUE(ImprimirCadena(c.negrita, "linea", c.tamano));
        ASSERT_EQ(p.jobs().size(), 1u);
        const auto& l = p.jobs()[0].pages[0].lines.at(0);
        EXPECT_EQ(l.text, "linea");
        EXPECT_EQ(l.font, c.fuente);
        EXPECT_EQ(l.size, c.tamano);
        EXPECT_EQ(l.bold, c.negrita);
    }
}

// The reported name is compared without regard to case or outer blanks, and only its beginning
// counts: "COURIER NEW BOLD" passes, "MONO COURIER NEW" does not. What is recorded is the font
// that was set, not the name reported.
TEST(ImprimirCadena, FallsBackUnlessCourierNewStandsFirstInTheReportedName) {
    struct Caso {
        const char* informado;
        const char* fuente;
    } casos[] = {
        {"  courier new  ", "Courier New"},
        {"COURIER NEW BOLD", "Courier New"},
        {"MONO COURIER NEW", "Courier"},
        {"", "Courier"},
    };
    for (const Caso& c : casos) {
        ImpresoraNombreFijo p(c.informado);
        EXPECT_TRUE(ImprimirCadena(true, "x", 7));
        EXPECT_EQ(p.jobs()[0].pages[0].lines[0].font, c.fuente) << c.informado;
        EXPECT_TRUE(p.jobs()[0].pages[0].lines[0].bold);
        EXPECT_EQ(p.jobs()[0].pages[0].lines[0].size, 7);
    }
}

TEST(ImprimirCadena, PrintsTextsUnchangedAndEmptyLinesStillMoveDown) {
    prn::RecordingPrinter p;
    // Far wider than a page line; it must arrive as one line, neither cut nor wrapped.
    const std::string ancho(400, 'W');
    ImprimirCadena(true, "", 9);
    ImprimirCadena(false, ancho, 7);
    ImprimirCadena(false, "  con blancos  ", 7);
    const auto& lineas = p.jobs()[0].pages[0].lines;
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0].text, "");
    EXPECT_EQ(lineas[1].y, 204);  // one 9-point "Courier New" line below the empty one
    EXPECT_EQ(lineas[1].text, ancho);
    EXPECT_EQ(lineas[2].text, "  con blancos  ");
    // Each line in its own font: nothing carries over from the line before.
    EXPECT_TRUE(lineas[0].bold);
    EXPECT_FALSE(lineas[1].bold);
    EXPECT_EQ(lineas[0].size, 9);
    EXPECT_EQ(lineas[1].size, 7);
}

TEST(ImprimirCadena, WithoutPrinterPrintsNothingShowsNothingAndSaysSo) {
    // Stands ready to catch a message box, so that the check for none shown means something.
    ui::ScriptedMessageBoxes cajas;
    prn::RecordingPrinter p;
    p.setAvailable(false);
    // The false result is the only sign of the lost line; telling the user is left to the caller.
    EXPECT_FALSE(ImprimirCadena(false, "perdida", 7));
    EXPECT_TRUE(p.jobs().empty());
    EXPECT_TRUE(cajas.shown().empty());
}

// A refusal affects one line: the second call returns false and the third prints again, so "1" and
// "3" reach the page. A caller that needs to know must keep each result.
TEST(ImprimirCadena, ALineTheDeviceRefusesIsReportedToTheCaller) {
    prn::RecordingPrinter p;
    p.failPrintLineAt(2);
    EXPECT_TRUE(ImprimirCadena(false, "1", 7));
    EXPECT_FALSE(ImprimirCadena(false, "2", 7));
    EXPECT_TRUE(ImprimirCadena(false, "3", 7));
    EXPECT_EQ(p.allLines(), (std::vector<std::string>{"1", "3"}));
}

}  // namespace
