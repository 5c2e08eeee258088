// The program's error trap: the box of a failed step, the record, the silent steps and a
// procedure of several steps.
#include "app/core/trampa.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/error.h"
#include "platform/msgbox.h"

namespace {

// Exercises the error trap's wrappers with lambdas that throw and lambdas that do not, while
// ScriptedMessageBoxes keeps what would have been shown. Each test calls trampa::olvidar() first,
// because the last failure and the count are statics shared by the whole process and would carry
// over from an earlier test. Boxes and count are checked separately, since a silent step can raise
// the count without a box.
TEST(Trampa, AFailedStepShowsItsBoxRecordsItAndTheProcedureGoesOn) {
    ui::ScriptedMessageBoxes cajas;
    trampa::olvidar();
    trampa::Pasos paso("booGuardar");
    int hechos = 0;
    EXPECT_TRUE(paso([&] { ++hechos; }));
    EXPECT_FALSE(paso([&] { throw VbError(13, "Type mismatch"); }));
    EXPECT_FALSE(paso("MEM->PAN", [&] { throw std::runtime_error("sin pantalla"); }));
    EXPECT_TRUE(paso([&] { ++hechos; }));
    EXPECT_EQ(hechos, 2);
    EXPECT_TRUE(paso.fallo());
    ASSERT_EQ(cajas.shown().size(), 2u);
    // One box a failure: the text alone, the information icon, the step's title.
    EXPECT_EQ(cajas.shown()[0].text, "Type mismatch");
    EXPECT_EQ(cajas.shown()[0].style, int(ui::OKOnly | ui::Information));
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"booGuardar", "MEM->PAN"}));
    EXPECT_EQ(trampa::cuantos(), 2);
    EXPECT_EQ(trampa::ultimo().titulo, "MEM->PAN");
    EXPECT_EQ(trampa::ultimo().texto, "sin pantalla");
}

TEST(Trampa, SilentStepsAndValuesShowNoBoxOrTheirDefault) {
    ui::ScriptedMessageBoxes cajas;
    trampa::olvidar();
    EXPECT_FALSE(trampa::callado([] { throw std::runtime_error("nada"); }));
    // Anything thrown makes callado answer false, but only a std::exception is recorded: the
    // runtime_error above counts, this int does not, so cuantos() is 1 below.
    EXPECT_FALSE(trampa::callado([] { throw 5; }));
    EXPECT_TRUE(trampa::callado([] {}));
    EXPECT_TRUE(cajas.shown().empty());
    EXPECT_EQ(trampa::cuantos(), 1);
    EXPECT_EQ(trampa::valor("lngObtenerPeriodo", 0, [] { return 7; }), 7);
    // The explicit int is needed because the body has no return statement to deduce it from.
    EXPECT_EQ(trampa::valor("lngObtenerPeriodo", 0, []() -> int { vbRaise(vberr::Overflow); }), 0);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"lngObtenerPeriodo"});
    trampa::Pasos pasos("x");
    pasos.fallar();
    EXPECT_FALSE(pasos.bien());
    // fallar() sets the flag and shows nothing, so the only title is still that of the failed
    // valor.
    EXPECT_TRUE(cajas.titles().size() == 1);
}

}  // namespace
