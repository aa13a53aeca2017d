#include "GuiTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace uitest {

namespace {
bool timedOut = false;
}

QWidget* activeModal() { return QApplication::activeModalWidget(); }

void onModal(const QString& formName, std::function<void(QWidget*)> act, int timeoutMs) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, formName, act = std::move(act), timeoutMs]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == formName && w->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(w);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            // Close whatever is up so that the test ends instead of hanging.
            timedOut = true;
            ADD_FAILURE() << "window " << formName.toStdString() << " never became the active modal window"
                          << (w ? " (active: " + w->objectName().toStdString() + ")" : std::string());
            if (w) {
                w->close();
                return;
            }
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

bool modalStepTimedOut() { return timedOut; }

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace uitest
