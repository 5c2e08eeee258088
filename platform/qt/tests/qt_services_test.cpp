// Tests of the Qt services, headless: PDF printing, message boxes, modal showing, Tab, pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinterInfo>
#include <QProxyStyle>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/qt/iconos_diferidos.h"
#include "platform/qt/qt_msgbox.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/ui_helpers.h"

namespace {

// One QApplication for the whole binary.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "platform_qt_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};
const auto* qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Runs `step` on the event loop as soon as `ready` holds (polling), so that a test can act
// on a modal window that the code under test opened.
void whenReady(std::function<bool()> ready, std::function<void()> step) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (ready()) {
            timer->stop();
            timer->deleteLater();
            step();
        } else if (++*tries > 500) {  // five seconds: give up rather than hang the test
            timer->stop();
            timer->deleteLater();
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        }
    });
    timer->start();
}

// Pages of a PDF file: pdfinfo when present, otherwise the page objects in the file.
int pdfPages(const QString& path) {
    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        QProcess p;
        p.start("pdfinfo", {path});
        p.waitForFinished();
        auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(p.readAllStandardOutput());
        if (m.hasMatch()) return m.captured(1).toInt();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(
        QString::fromLatin1(f.readAll()).count(QRegularExpression(R"(/Type\s*/Page(?!s))")));
}

// The text of a PDF file, when pdftotext is present ("" otherwise).
QString pdfText(const QString& path) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool hasCourierTwin() {
    const QStringList families = QFontDatabase::families();
    return families.contains("Liberation Mono") || families.contains("Cousine")
           || families.contains("Courier New");
}

// ---- printing -------------------------------------------------------------------------

class QtPrinting : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(name); }
};

TEST_F(QtPrinting, FullPagesContinueOnNewPagesInThePdf) {
    ASSERT_TRUE(dir_.isValid());
    prn::QtPrinterService p;
    p.setPdfOutput(path("book.pdf").toStdString());
    ASSERT_TRUE(p.setLandscape(true));
    // A4 landscape less 10 pt margins: 822 x 575 pt.
    EXPECT_EQ(p.pageWidth(), 16440);
    EXPECT_EQ(p.pageHeight(), 11500);
    ASSERT_TRUE(p.setFontName("Courier New"));
    ASSERT_TRUE(p.setFontSize(7));
    long h = p.lineHeight();
    ASSERT_GT(h, 120);  // 7 pt is 140 twips before leading
    ASSERT_LT(h, 220);

    long perPage = p.pageHeight() / h;
    int lines = static_cast<int>(2 * perPage + 3);  // three pages by overflow alone
    for (int i = 1; i <= lines; ++i) ASSERT_TRUE(p.printLine("LINEA " + std::to_string(i)));
    EXPECT_EQ(p.currentY(), 3 * h);
    ASSERT_TRUE(p.newPage());  // and a fourth one asked for
    ASSERT_TRUE(p.setFontBold(true));
    ASSERT_TRUE(p.printLine("TOTALES"));
    EXPECT_EQ(p.lastDestination(), "");  // not finished yet
    ASSERT_TRUE(p.endDoc());
    EXPECT_FALSE(p.jobOpen());
    EXPECT_EQ(p.lastDestination(), path("book.pdf").toStdString());
    EXPECT_EQ(pdfPages(path("book.pdf")), 4);

    QString text = pdfText(path("book.pdf"));
    if (!text.isEmpty()) {
        // No line lost: every one is there, in order.
        qsizetype at = 0;
        for (int i = 1; i <= lines; ++i) {
            QRegularExpression re("LINEA " + QString::number(i) + "\\b");
            auto m = re.match(text, at);
            ASSERT_TRUE(m.hasMatch()) << "line " << i;
            at = m.capturedEnd();
        }
        EXPECT_TRUE(text.indexOf("TOTALES", at) >= 0);
    }

    // A second job to the same named file keeps the first one's pages.
    ASSERT_TRUE(p.printLine("OTRO"));
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(p.lastDestination(), path("book-2.pdf").toStdString());
    EXPECT_EQ(pdfPages(path("book.pdf")), 4);
    EXPECT_EQ(pdfPages(path("book-2.pdf")), 1);
}

TEST_F(QtPrinting, PositionsAndPortrait) {
    prn::QtPrinterService p;
    p.setPdfOutput(path("portrait.pdf").toStdString());
    EXPECT_EQ(p.pageWidth(), 11500);  // A4 portrait by default
    EXPECT_EQ(p.pageHeight(), 16440);
    p.setFontSize(9);
    p.setCurrentX(1440);
    p.setCurrentY(2000);
    ASSERT_TRUE(p.printLine(""));  // an empty line still moves down
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 2000 + p.lineHeight());
    ASSERT_TRUE(p.printLine(std::string(300, 'X')));  // wider than the page: no wrap
    EXPECT_EQ(p.currentY(), 2000 + 2 * p.lineHeight());
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(pdfPages(path("portrait.pdf")), 1);
    EXPECT_TRUE(p.endDoc());  // nothing open
}

// The job keeps its font between lines: a change of size or weight must still reach the next.
TEST_F(QtPrinting, EachLineMovesDownByItsOwnFont) {
    prn::QtPrinterService p;
    p.setPdfOutput(path("fonts.pdf").toStdString());
    struct Paso {
        double size;
        bool bold;
    } pasos[] = {{7, false}, {7, false}, {9, true}, {9, true}, {7, false}, {14, false}};
    long y = 0;
    for (const Paso& s : pasos) {
        ASSERT_TRUE(p.setFontName("Courier New"));
        ASSERT_TRUE(p.setFontSize(s.size));
        ASSERT_TRUE(p.setFontBold(s.bold));
        const long h = p.lineHeight();
        ASSERT_TRUE(p.printLine("linea"));
        y += h;
        EXPECT_EQ(p.currentY(), y) << s.size;
    }
    ASSERT_TRUE(p.endDoc());
    // The bold lines are drawn in the bold face.
    QProcess fonts;
    fonts.start("pdffonts", {path("fonts.pdf")});
    if (fonts.waitForFinished(10000) && hasCourierTwin())
        EXPECT_TRUE(fonts.readAllStandardOutput().contains("Bold"));
}

TEST_F(QtPrinting, FontNames) {
    prn::QtPrinterService p;
    if (!hasCourierTwin()) GTEST_SKIP() << "no metric twin of Courier New installed";
    ASSERT_TRUE(p.setFontName("Courier new"));
    EXPECT_EQ(p.fontName(), "Courier New");
    ASSERT_TRUE(p.setFontName("No Such Font Kxq"));
    EXPECT_NE(p.fontName(), "No Such Font Kxq");  // what the font system chose instead
    EXPECT_FALSE(p.fontName().empty());
    ASSERT_TRUE(p.setFontName("Courier"));
    EXPECT_EQ(p.fontName().find('['), std::string::npos) << p.fontName();  // no foundry
    EXPECT_FALSE(p.setFontName("  "));
    EXPECT_FALSE(p.setFontSize(0));
}

TEST_F(QtPrinting, EnvironmentNamesThePdfAndTheEndOfTheServiceEndsTheJob) {
    QByteArray file = path("env.pdf").toUtf8();
    qputenv("KESTRO_PDF", file);
    {
        prn::QtPrinterService p;
        ASSERT_TRUE(p.printLine("uno"));
        ASSERT_TRUE(p.endDoc());
        EXPECT_EQ(p.lastDestination(), file.toStdString());
        ASSERT_TRUE(p.printLine("dos"));
        ASSERT_TRUE(p.newPage());
        ASSERT_TRUE(p.printLine("tres"));
    }  // not ended by the caller: the service ends it
    qunsetenv("KESTRO_PDF");
    EXPECT_EQ(pdfPages(QString::fromUtf8(file)), 1);
    EXPECT_EQ(pdfPages(path("env-2.pdf")), 2);
}

// A job whose file cannot be opened fails once, says why and where, and takes no name: the
// next document, once the file can be written, gets the name the failed one would have had.
TEST_F(QtPrinting, AJobThatCannotStartFailsOnceAndTakesNoName) {
    struct Caso {
        const char* nombre;
        const char* archivo;  // under the test's folder
        // Given the file's folder; false when the case cannot be shown on this machine.
        std::function<bool(const QString&)> preparar;
        std::function<void(const QString&)> arreglar;  // so that the next job can start
        prn::Failure causa;
    };
    const std::vector<Caso> casos = {
        {"a folder that does not exist", "no/listado.pdf", [](const QString&) { return true; },
         [](const QString& f) { QDir().mkpath(f); }, prn::Failure::FolderMissing},
        {"a folder that may not be written", "cerrada/listado.pdf",
         [](const QString& f) {
             QDir().mkpath(f);
             QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return !QFileInfo(f).isWritable();  // the superuser writes anyway
         },
         [](const QString& f) {
             QFile::setPermissions(f, QFile::permissions(f) | QFile::WriteOwner);
         },
         prn::Failure::NotWritable},
        {"a name that is a folder", "carpeta.pdf",
         [](const QString& f) { return QDir().mkpath(f + "/carpeta.pdf"); },
         [](const QString& f) { QDir(f + "/carpeta.pdf").removeRecursively(); },
         prn::Failure::Refused},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString archivo = path(c.archivo);
        const QString carpeta = QFileInfo(archivo).absolutePath();
        if (!c.preparar(carpeta)) continue;
        qputenv("KESTRO_PDF", archivo.toUtf8());
        // What the device says when it is asked to begin: once for the whole document.
        static int intentos;
        intentos = 0;
        auto anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                                  const QString& m) {
            if (m.contains("QPainter::begin")) ++intentos;
        });
        prn::QtPrinterService p;
        EXPECT_FALSE(p.printLine("uno"));
        EXPECT_FALSE(p.printLine("dos"));
        EXPECT_FALSE(p.newPage());
        EXPECT_FALSE(p.printLine("tres"));
        EXPECT_FALSE(p.jobOpen());
        EXPECT_LE(intentos, 1);
        qInstallMessageHandler(anterior);
        EXPECT_EQ(p.lastFailure().cause, c.causa);
        EXPECT_EQ(p.lastFailure().destination, archivo.toStdString());
        EXPECT_FALSE(p.endDoc());
        EXPECT_EQ(p.lastFailure().cause, c.causa);  // still told after the end

        c.arreglar(carpeta);
        ASSERT_TRUE(p.printLine("uno"));
        EXPECT_EQ(p.lastFailure().cause, prn::Failure::None);
        ASSERT_TRUE(p.endDoc());
        EXPECT_EQ(p.lastDestination(), archivo.toStdString());
        EXPECT_EQ(pdfPages(archivo), 1);
        ASSERT_TRUE(p.printLine("dos"));
        ASSERT_TRUE(p.endDoc());
        const QString segundo = carpeta + "/" + QFileInfo(archivo).completeBaseName() + "-2.pdf";
        EXPECT_EQ(p.lastDestination(), segundo.toStdString());
        qunsetenv("KESTRO_PDF");
    }
}

TEST_F(QtPrinting, WithoutPrinterGoesToANewTemporaryPdf) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    qunsetenv("KESTRO_PDF");
    prn::QtPrinterService p;
    ASSERT_TRUE(p.printLine("a"));
    ASSERT_TRUE(p.endDoc());
    QString first = QString::fromStdString(p.lastDestination());
    ASSERT_TRUE(p.printLine("b"));
    ASSERT_TRUE(p.endDoc());
    QString second = QString::fromStdString(p.lastDestination());
    EXPECT_NE(first, second);  // each job its own file
    for (const QString& f : {first, second}) {
        EXPECT_TRUE(f.startsWith(QDir::tempPath() + "/")) << f.toStdString();
        EXPECT_TRUE(f.endsWith(".pdf")) << f.toStdString();
        EXPECT_EQ(pdfPages(f), 1);
        QFile::remove(f);
    }
}

// ---- message boxes --------------------------------------------------------------------

TEST(QtMessageBoxes, BoxShowsStyleAndGivesTheButtonPressed) {
    ui::QtMessageBoxService service;
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    QPushButton* seenDefault = nullptr;
    bool defaultIsCancel = false;
    auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    whenReady([&] { return box() != nullptr; },
              [&] {
                  QMessageBox* b = box();
                  seenText = b->text();
                  seenTitle = b->windowTitle();
                  seenIcon = b->icon();
                  seenButtons = b->standardButtons();
                  seenDefault = b->defaultButton();
                  defaultIsCancel = seenDefault == b->button(QMessageBox::Cancel);
                  b->button(QMessageBox::Retry)->click();
              });
    ui::Answer a = service.show("No se pudo abrir <b>x</b>",
                                ui::RetryCancel | ui::Exclamation | ui::DefaultButton2, "Abrir");
    EXPECT_EQ(a, ui::Retry);
    EXPECT_EQ(seenText, "No se pudo abrir <b>x</b>");
    EXPECT_EQ(seenTitle, "Abrir");
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_EQ(seenButtons, QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_TRUE(defaultIsCancel);
}

TEST(QtMessageBoxes, EscapeGivesCancelAndInstalledServiceAnswers) {
    ui::installQtServices();
    EXPECT_NE(dynamic_cast<ui::QtMessageBoxService*>(&ui::messageBoxes()), nullptr);
    EXPECT_EQ(&prn::printer(), ui::qtPrinterService());
    auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    whenReady([&] { return box() != nullptr; }, [&] { QTest::keyClick(box(), Qt::Key_Escape); });
    EXPECT_EQ(ui::MsgBox("¿Guardar?", ui::YesNoCancel | ui::Question, "Salir"), ui::Cancel);
    whenReady([&] { return box() != nullptr; }, [&] { box()->button(QMessageBox::No)->click(); });
    EXPECT_EQ(ui::MsgBox("¿Borrar?", ui::YesNo | ui::Question, "Borrar"), ui::No);
    ui::uninstallQtServices();
    EXPECT_EQ(dynamic_cast<ui::QtMessageBoxService*>(&ui::messageBoxes()), nullptr);
    EXPECT_EQ(ui::qtPrinterService(), nullptr);
}

// The program's style gives the desktop style's own standard icons, made when they are first
// needed; an icon asked for a widget that is gone by then is empty, not a fault.
TEST(QtStyle, StandardIconsAreTheDesktopStylesOwn) {
    ui::diferirIconosEstandar();
    auto* estilo = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(estilo, nullptr);
    QStyle* base = estilo->baseStyle();
    const QStyle::StandardPixmap iconos[] = {
        QStyle::SP_MessageBoxInformation,
        QStyle::SP_MessageBoxWarning,
        QStyle::SP_MessageBoxCritical,
        QStyle::SP_MessageBoxQuestion,
        QStyle::SP_ToolBarHorizontalExtensionButton,
        QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DialogOkButton,
    };
    QWidget ventana;
    for (QStyle::StandardPixmap sp : iconos) {
        SCOPED_TRACE(static_cast<int>(sp));
        for (const QWidget* w : std::vector<const QWidget*>{nullptr, &ventana}) {
            QIcon propio = base->standardIcon(sp, nullptr, w);
            QIcon dado = estilo->standardIcon(sp, nullptr, w);
            EXPECT_EQ(dado.isNull(), propio.isNull());
            EXPECT_EQ(dado.availableSizes(), propio.availableSizes());
            for (int lado : {16, 32, 48}) {
                EXPECT_EQ(dado.pixmap(lado).toImage(), propio.pixmap(lado).toImage()) << lado;
                EXPECT_EQ(dado.pixmap(lado, QIcon::Disabled).toImage(),
                          propio.pixmap(lado, QIcon::Disabled).toImage())
                    << lado;
            }
        }
    }
    QIcon huerfano;
    {
        QWidget efimera;
        huerfano = estilo->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &efimera);
    }
    EXPECT_TRUE(huerfano.isNull());
    QImage lienzo(32, 32, QImage::Format_ARGB32);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    huerfano.paint(&p, lienzo.rect());
    p.end();
    EXPECT_EQ(lienzo.pixel(16, 16), QColor(Qt::transparent).rgba());
}

TEST(QtMessageBoxes, ButtonsInTheLanguageOfTheWindowOrTheProgram) {
    struct Case {
        int style;
        const char* programLanguage;
        const char* windowLanguage;  // nullptr: the window names none
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {ui::YesNo, "C", nullptr, {"Sí", "No"}},
        {ui::YesNo, "E", nullptr, {"Bai", "Ez"}},
        {ui::OKOnly, "E", nullptr, {"Ados"}},
        {ui::OKCancel, "C", nullptr, {"Aceptar", "Cancelar"}},
        {ui::RetryCancel, "E", nullptr, {"Berriro saiatu", "Utzi"}},
        {ui::RetryCancel, "C", nullptr, {"Reintentar", "Cancelar"}},
        {ui::YesNoCancel, "C", "E", {"Bai", "Ez", "Utzi"}},  // the window's language first
        {ui::OKCancel, "E", "C", {"Aceptar", "Cancelar"}},
    };
    for (const Case& c : cases) {
        ui::QtMessageBoxService service;
        service.setLanguage(c.programLanguage);
        QWidget window;
        if (c.windowLanguage) window.setProperty("kestroIdioma", c.windowLanguage);
        window.show();
        QApplication::setActiveWindow(&window);
        std::vector<QString> seen;
        auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
        whenReady([&] { return box() != nullptr; },
                  [&] {
                      for (QAbstractButton* b : box()->buttons()) seen.push_back(b->text());
                      box()->buttons().front()->click();
                  });
        service.show("?", c.style, "t");
        std::sort(seen.begin(), seen.end());
        std::vector<QString> want = c.texts;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(seen, want) << c.style << " " << c.programLanguage;
    }
}

TEST(QtWindowHelpers, CaptionsStayWholeNowAndWhenTheyChange) {
    QWidget window;
    window.resize(400, 200);
    auto* left = new QLabel("Situación tributaria:", &window);
    left->setGeometry(10, 10, 30, 15);
    auto* right = new QLabel("Noiz arte:", &window);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setGeometry(200, 40, 20, 15);
    auto* button = new QPushButton("Guardar    y    Hacer Copia", &window);
    button->setGeometry(10, 80, 60, 25);
    auto* wide = new QLabel("ab", &window);
    wide->setGeometry(10, 120, 200, 15);
    ui::keepTextsWhole(window);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(button->text(), "Guardar y Hacer Copia");
    for (QWidget* w : std::initializer_list<QWidget*>{left, right, button, wide})
        EXPECT_TRUE(ui::showsWholeText(*w)) << w->width();
    EXPECT_GE(left->width(), left->fontMetrics().horizontalAdvance(left->text()));
    EXPECT_EQ(left->x(), 10);
    EXPECT_EQ(right->geometry().right(), 219);  // a right-aligned label keeps its right edge
    EXPECT_EQ(wide->geometry(), QRect(10, 120, 200, 15));  // room enough: as designed

    // A caption set later by the window's code is fitted as well, and a shorter one gives
    // the designed size back.
    left->setText("Zerga egoera eta beste testu luze bat:");
    for (int i = 0; i < 50 && !ui::showsWholeText(*left); ++i) QApplication::processEvents();
    EXPECT_TRUE(ui::showsWholeText(*left));
    left->setText("a");
    for (int i = 0; i < 50 && left->width() != 30; ++i) QApplication::processEvents();
    EXPECT_EQ(left->width(), 30);
}

// ---- window helpers -------------------------------------------------------------------

TEST(QtWindowHelpers, CallerHidesWhileTheChildRunsModally) {
    QWidget caller;
    caller.show();
    QDialog child;
    bool callerVisibleMeanwhile = true, childVisible = false;
    int reentry = 0;
    whenReady([&] { return child.isVisible(); },
              [&] {
                  callerVisibleMeanwhile = caller.isVisible();
                  childVisible = child.isVisible();
                  reentry =
                      ui::showModal(&child, &caller);  // already in its loop: not entered again
                  child.accept();
              });
    EXPECT_EQ(ui::showModal(&child, &caller), QDialog::Accepted);
    EXPECT_FALSE(callerVisibleMeanwhile);
    EXPECT_TRUE(childVisible);
    EXPECT_EQ(reentry, -1);
    EXPECT_TRUE(caller.isVisible());
    EXPECT_FALSE(child.isVisible());

    // A plain window runs its own loop until it is hidden; no caller: nothing else hides.
    QWidget plain;
    bool modal = false;
    whenReady([&] { return plain.isVisible(); },
              [&] {
                  modal = plain.isModal();
                  plain.close();
              });
    EXPECT_EQ(ui::showModal(&plain), 0);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(caller.isVisible());
    EXPECT_EQ(ui::showModal(nullptr), -1);
}

namespace {
// A window whose load, run while it is being shown, ends it at once.
class ClosesWhileShown : public QWidget {
protected:
    void showEvent(QShowEvent*) override {
        QMetaObject::invokeMethod(this, "close");
        qApp->processEvents();
    }
};
}  // namespace

TEST(QtWindowHelpers, AChildThatHidesForItsOwnChildKeepsItsLoopUntilClosed) {
    QWidget caller;
    caller.show();
    QWidget book;
    bool stillWaiting = false, callerHiddenAfterEditor = false;
    whenReady([&] { return book.isVisible(); },
              [&] {
                  // The book hides itself while it shows an editor, then comes back and closes.
                  QWidget editor;
                  whenReady([&] { return editor.isVisible(); },
                            [&] {
                                stillWaiting = !caller.isVisible();
                                editor.close();
                            });
                  ui::showModal(&editor, &book);
                  // Back in the book, which is still the modal child of the caller.
                  whenReady([&] { return book.isVisible(); },
                            [&] {
                                callerHiddenAfterEditor = !caller.isVisible();
                                book.close();
                            });
              });
    EXPECT_EQ(ui::showModal(&book, &caller), 0);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(callerHiddenAfterEditor);
    EXPECT_TRUE(caller.isVisible());
    EXPECT_FALSE(book.isVisible());
}

TEST(QtWindowHelpers, AChildThatClosesWhileBeingShownDoesNotHang) {
    QWidget caller;
    caller.show();
    ClosesWhileShown child;
    EXPECT_EQ(ui::showModal(&child, &caller), 0);
    EXPECT_FALSE(child.isVisible());
    EXPECT_TRUE(caller.isVisible());
}

TEST(QtWindowHelpers, TabMovesTheFocusToTheNextControl) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    first->setFocus();
    ASSERT_EQ(window.focusWidget(), first);
    EXPECT_TRUE(ui::sendTab(first));
    EXPECT_EQ(window.focusWidget(), second);
    if (QApplication::focusWidget() == second) {  // an active window: the default target
        EXPECT_TRUE(ui::sendTab());
        EXPECT_EQ(window.focusWidget(), first);
    }
}

TEST(QtWindowHelpers, HourglassWhileWaitCursorsLive) {
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        ui::WaitCursor outer;
        {
            ui::WaitCursor inner;
            EXPECT_EQ(ui::WaitCursor::depth(), 2);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(ui::WaitCursor::depth(), 1);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ui::WaitCursor::depth(), 0);
}

}  // namespace
