// Window helpers over Qt: hourglass pointer, modal showing of a child, synthetic Tab.
#include "platform/qt/ui_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ui {
namespace {

int waitDepth = 0;
const char* const kInModal = "kestroInModalLoop";

// Ends a modal loop when its widget has been closed. A window that only hides itself while it
// shows a child of its own keeps its loop; a close that the window refuses does not end it.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* w, QEventLoop* loop) : QObject(w), widget_(w), loop_(loop) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            // Whether the close was accepted shows once the event has been handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!widget_->isVisible()) loop_->quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* widget_;
    QEventLoop* loop_;
};

const char* const kDesign = "kestroDesignRect";
const char* const kSet = "kestroFittedRect";

// Controls whose caption is the program's (not the inner parts of composite Qt widgets).
bool ownCaption(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QMessageBox*>(p))
            return false;
        if (p->isWindow()) break;
    }
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QGroupBox*>(w);
}

QString captionOf(const QWidget* w) {
    if (auto l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

void setCaption(QWidget* w, const QString& t) {
    if (auto l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
}

// The size the caption needs; an empty size when the control sets no text size of its own.
QSize neededSize(const QWidget* w) {
    const QString t = captionOf(w);
    if (t.isEmpty()) return {};
    if (auto l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || !l->pixmap().isNull() || l->hasScaledContents()) return {};
        const QSize s = l->sizeHint();
        return {s.width(), l->fontMetrics().height()};
    }
    if (auto g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel;
        const QRect r =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        return {r.right() + 2 + g->fontMetrics().averageCharWidth(), 0};
    }
    const QSize s = w->sizeHint();
    if (qobject_cast<const QPushButton*>(w)) {
        // The button's own padding may go: only the text itself must fit.
        const int text = w->fontMetrics().horizontalAdvance(t.split('\n').first()) + 8;
        const int icon = static_cast<const QPushButton*>(w)->icon().isNull() ? 0 : 20;
        return {text + icon, w->fontMetrics().height() + 4};
    }
    return {s.width(), w->fontMetrics().height()};
}

void fit(QWidget* w) {
    if (!ownCaption(w)) return;
    const QString t = captionOf(w);
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    if (t.contains(blanks)) {
        setCaption(w, QString(t).replace(blanks, QStringLiteral(" ")));
        return;  // the change comes back here
    }
    QVariant d = w->property(kDesign);
    const QVariant set = w->property(kSet);
    // Placed anew by its window since the last fit: that is its design now.
    if (!d.isValid() || (set.isValid() && set.toRect() != w->geometry())) {
        w->setProperty(kDesign, w->geometry());
        d = w->property(kDesign);
    }
    const QRect design = d.toRect();
    const QSize need = neededSize(w);
    QRect r = design;
    if (need.width() > r.width()) {
        const int grow = need.width() - r.width();
        Qt::Alignment a = Qt::AlignLeft;
        if (auto l = qobject_cast<const QLabel*>(w)) a = l->alignment();
        if (a & Qt::AlignRight)
            r.setLeft(r.left() - grow);
        else if (a & Qt::AlignHCenter)
            r.adjust(-grow / 2, 0, grow - grow / 2, 0);
        else
            r.setWidth(need.width());
    }
    if (need.height() > r.height()) {
        const int grow = need.height() - r.height();
        r.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    w->setProperty(kSet, r);
    if (r != w->geometry()) w->setGeometry(r);
}

// Refits the children of the widgets it watches when their layout is asked for again (Qt
// asks whenever a child's caption changes).
class TextKeeper : public QObject {
public:
    explicit TextKeeper(QWidget* window) : QObject(window) {}
    void watch(QWidget* container) {
        if (watched_.contains(container)) return;
        watched_.append(container);
        container->installEventFilter(this);
    }
    void fitChildren(QWidget* container) {
        for (QObject* o : container->children())
            if (auto w = qobject_cast<QWidget*>(o)) {
                if (!w->isWindow()) fit(w);
                // A group box's own title asks its parent.
            }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show
            || e->type() == QEvent::FontChange) {
            if (auto w = qobject_cast<QWidget*>(o)) fitChildren(w);
        }
        return false;
    }

private:
    QList<QWidget*> watched_;
};

}  // namespace

void keepTextsWhole(QWidget& window) {
    TextKeeper* keeper = nullptr;
    for (QObject* o : window.children())
        if (auto k = dynamic_cast<TextKeeper*>(o)) keeper = k;
    if (!keeper) keeper = new TextKeeper(&window);
    keeper->watch(&window);
    keeper->fitChildren(&window);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!ownCaption(w) && !qobject_cast<QFrame*>(w) && w->children().isEmpty()) continue;
        if (w->isWindow()) continue;
        keeper->watch(w);
        keeper->fitChildren(w);
    }
}

bool showsWholeText(const QWidget& w) {
    if (!ownCaption(&w) || !w.isVisibleTo(w.window())) return true;
    const QString t = captionOf(&w);
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    if (t.contains(blanks)) return false;
    const QSize need = neededSize(&w);
    return need.width() <= w.width() && need.height() <= w.height();
}

WaitCursor::WaitCursor() : applied_(qApp != nullptr) {
    ++waitDepth;
    if (applied_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    --waitDepth;
    if (applied_ && qApp) QApplication::restoreOverrideCursor();
}

int WaitCursor::depth() { return waitDepth; }

int showModal(QWidget* child, QWidget* caller) {
    if (!child || child->property(kInModal).toBool()) return -1;
    QPointer<QWidget> guard(child);
    QPointer<QWidget> back(caller);
    child->setProperty(kInModal, true);
    if (back) back->hide();

    int result = 0;
    if (auto* dialog = qobject_cast<QDialog*>(child)) {
        result = dialog->exec();
    } else {
        QEventLoop loop;
        auto* watcher = new CloseWatcher(child, &loop);
        QObject::connect(child, &QObject::destroyed, &loop, &QEventLoop::quit);
        Qt::WindowModality before = child->windowModality();
        child->setWindowModality(Qt::ApplicationModal);
        child->show();
        // A child may close itself while it is being shown (its load runs the event loop);
        // the quit then came before the loop, so only enter it while the child is visible.
        if (guard && guard->isVisible()) loop.exec();
        if (guard) {
            delete watcher;
            guard->setWindowModality(before);
        }
    }

    if (guard) guard->setProperty(kInModal, false);
    if (back) back->show();
    return result;
}

void centreOnScreen(QWidget& window) {
    if (QScreen* s = window.screen())
        window.move(s->availableGeometry().center() - window.rect().center());
}

bool firstShowing(QWidget& window, bool& shown) {
    if (shown) return false;
    shown = true;
    centreOnScreen(window);
    return true;
}

bool sendTab(QWidget* target) {
    QWidget* w = target ? target : QApplication::focusWidget();
    if (!w) return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    return true;
}

}  // namespace ui
