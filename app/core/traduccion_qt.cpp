// Qt's own texts in the program's language.
#include "app/core/traduccion_qt.h"

#include <map>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/core/FuncGenerales.h"
#include "platform/text.h"

namespace {

// The context menu's entries of a text box, in the order of the catalogue's message.
const char* const kEntradasMenu[] = {"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                     "&Paste", "Delete", "Select All"};

// Answers Qt's text boxes with the catalogue's texts; any other text stays Qt's own.
class TraductorCatalogo : public QTranslator {
public:
    // Entries and texts are paired by position: the first part goes to "&Undo", the second to
    // "&Redo". The loop stops at the shorter list, so an entry without a part stays untranslated
    // and extra parts are ignored.
    explicit TraductorCatalogo(const std::string& p_strTextos) {
        auto partes = text::split(p_strTextos, "|");
        for (size_t i = 0; i < std::size(kEntradasMenu) && i < partes.size(); ++i)
            textos_[kEntradasMenu[i]] = QString::fromStdString(partes[i]);
    }
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (!context || !sourceText) return {};
        if (std::string(context) != "QLineEdit") return {};
        auto it = textos_.find(sourceText);
        // A null QString tells Qt that this translator has no text for the entry.
        return it == textos_.end() ? QString() : it->second;
    }
    bool isEmpty() const override { return textos_.empty(); }

private:
    std::map<std::string, QString> textos_;
};

// Owns the installed translator. Qt keeps only a pointer to it, so the object must live here as
// long as it is installed.
std::unique_ptr<QTranslator>& instalado() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

}  // namespace

void quitarTraduccionQt() {
    auto& actual = instalado();
    if (actual && QCoreApplication::instance()) QCoreApplication::removeTranslator(actual.get());
    actual.reset();
}

void instalarTraduccionQt(const std::string& p_strIdioma) {
    if (!QCoreApplication::instance()) return;
    // The earlier translator goes before the new one is built, so a failed load ends in Qt's own
    // texts and not in the previous language.
    quitarTraduccionQt();
    auto& actual = instalado();
    if (text::ucase(p_strIdioma) == "C") {
        auto t = std::make_unique<QTranslator>();
        // When the load fails `actual` stays empty and nothing is installed below.
        if (t->load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            actual = std::move(t);
    } else {
        actual = std::make_unique<TraductorCatalogo>(strObtenerMensaje("PAN", 30, p_strIdioma));
    }
    if (actual) QCoreApplication::installTranslator(actual.get());
}
