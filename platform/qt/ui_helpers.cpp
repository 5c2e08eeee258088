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
            QMetaObject::invokeMethod(this, [this] {
                if (!widget_->isVisible()) loop_->quit();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* widget_;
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
