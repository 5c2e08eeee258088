// Window helpers over Qt: hourglass pointer, modal showing of a child, synthetic Tab.
#include "platform/qt/ui_helpers.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

int waitDepth = 0;
const char* const kInModal = "kestroInModalLoop";

// Ends a modal loop when its widget is hidden (a close that the window refuses does not).
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop* loop) : QObject(w), loop_(loop) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A minimised window gets a hide event too, but stays visible: keep waiting.
        if (e->type() == QEvent::Hide && !static_cast<QWidget*>(o)->isVisible()) loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

}  // namespace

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
        auto* watcher = new HideWatcher(child, &loop);
        QObject::connect(child, &QObject::destroyed, &loop, &QEventLoop::quit);
        Qt::WindowModality before = child->windowModality();
        child->setWindowModality(Qt::ApplicationModal);
        child->show();
        loop.exec();
        if (guard) {
            delete watcher;
            guard->setWindowModality(before);
        }
    }

    if (guard) guard->setProperty(kInModal, false);
    if (back) back->show();
    return result;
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
