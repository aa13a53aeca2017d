#include "GuiTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

#include "Form.h"
#include "Twips.h"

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
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, clock, formName, act = std::move(act), timeoutMs]() {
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

namespace {

using QTestMouse = void (*)(QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint, int);

void mouseOn(QTestMouse send, QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m,
             std::optional<QPoint> at) {
    const ui::MouseSpot s = ui::mouseSpot(control, at);
    send(s.widget, b, m, s.at, -1);
}

}  // namespace

void mouseClick(QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m, std::optional<QPoint> at) {
    mouseOn(&QTest::mouseClick, control, b, m, at);
}

void mouseDClick(QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m, std::optional<QPoint> at) {
    mouseOn(&QTest::mouseDClick, control, b, m, at);
}

void mousePress(QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m, std::optional<QPoint> at) {
    mouseOn(&QTest::mousePress, control, b, m, at);
}

void mouseRelease(QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m, std::optional<QPoint> at) {
    mouseOn(&QTest::mouseRelease, control, b, m, at);
}

namespace {

// Notes a mouse move that reaches `target` at `at`.
class MoveSeen : public QObject {
public:
    MoveSeen(QWidget* target, QPoint at) : target_(target), at_(at) { target->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == target_ && e->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(e)->position().toPoint() == at_)
            seen = true;
        return false;
    }

private:
    QWidget* target_;
    QPoint at_;
};

}  // namespace

void mouseMove(QObject* control, std::optional<QPoint> at) {
    const ui::MouseSpot s = ui::mouseSpot(control, at);
    // With no button held Qt Test moves the pointer itself, and an X server
    // reports the move when it will: wait for it to arrive.
    MoveSeen watch(s.widget, s.at);
    QTest::mouseMove(s.widget, s.at);
    if (!watch.seen) (void)QTest::qWaitFor([&] { return watch.seen; }, 5000);
}

QRect geometry(const QObject* control) {
    if (const auto* g = qobject_cast<const ui::Graphic*>(control)) return g->geometry();
    if (const auto* w = qobject_cast<const QWidget*>(control)) return w->geometry();
    return {};
}

QImage grab(const ui::Graphic* control) { return control->form()->grab(control->geometry()).toImage(); }

QImage grabAlone(const ui::Graphic* control) {
    QImage img(control->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(ui::vbColor(control->form()->backColor()));
    QPainter p(&img);
    p.setFont(control->form()->font());
    control->paint(p);
    return img;
}

bool onXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {

xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return onXServer() && x11 ? x11->connection() : nullptr;
}

xcb_window_t xWindow(xcb_connection_t* c, const QWidget* w) {
    if (w) return xcb_window_t(w->winId());
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

std::uint32_t xAtom(const char* name) {
    xcb_connection_t* c = xConnection();
    if (!c) return 0;
    XReply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : 0;
}

std::vector<std::uint32_t> xProperty(const QWidget* w, const char* name) {
    xcb_connection_t* c = xConnection();
    if (!c) return {};
    XReply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, xWindow(c, w), xAtom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

QStringList xAtomNames(const QWidget* w, const char* name) {
    xcb_connection_t* c = xConnection();
    QStringList names;
    for (std::uint32_t a : xProperty(w, name)) {
        XReply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr),
                                            &std::free);
        if (r)
            names << QString::fromLatin1(xcb_get_atom_name_name(r.get()),
                                         xcb_get_atom_name_name_length(r.get()));
    }
    return names;
}

void xClientMessage(const QWidget* w, const char* type, std::vector<std::uint32_t> data) {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xWindow(c, w);
    e.type = xAtom(type);
    data.resize(5);
    std::copy(data.begin(), data.end(), e.data.data32);
    xcb_send_event(c, 0, xWindow(c, nullptr),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

}  // namespace uitest
