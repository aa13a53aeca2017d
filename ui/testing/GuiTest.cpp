#include "GuiTest.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "Form.h"
#include "Services.h"
#include "Twips.h"

namespace uitest {

using ui::xConnection;

namespace {
// How long a helper waits for a state that will come, however busy the machine.
constexpr int WaitMs = 30000;
bool timedOut = false;
// The steps that onModal has queued and that have not run yet.
std::vector<QPointer<QTimer>> pendingSteps;
}  // namespace

QWidget* activeModal() { return QApplication::activeModalWidget(); }

void onModal(const QString& formName, std::function<void(QWidget*)> act, int timeoutMs) {
    auto* poll = new QTimer(qApp);
    pendingSteps.emplace_back(poll);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(1);
    QObject::connect(
        poll, &QTimer::timeout, poll, [poll, clock, formName, act = std::move(act), timeoutMs]() {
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
                ADD_FAILURE() << "window " << formName.toStdString()
                              << " never became the active modal window"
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

void endOfTest() {
    settle();
    for (const QPointer<QTimer>& poll : pendingSteps) {
        if (!poll || !poll->isActive()) continue;
        ADD_FAILURE() << "a step queued by onModal never ran: its window never came up";
        delete poll.data();
    }
    pendingSteps.clear();
    timedOut = false;
    ui::setEndProgramHook({});  // the program's end goes back to ending the process
    if (QTestPrivate::qtestMouseButtons != Qt::NoButton) {
        ADD_FAILURE() << "the test ended with a mouse button held";
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !qobject_cast<ui::Form*>(w)) continue;
        ADD_FAILURE() << "window " << w->objectName().toStdString() << " is still open after the test";
        w->hide();
    }
}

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
    const ui::MouseSpot s = ui::mouseSpot(control, at);
    // As a user makes it: a click, then the second press, which the toolkit
    // reports as the double-click, and its release. A handler on the way may
    // unload the window (or open another one and wait in its show): a release
    // then lands elsewhere, and the button is up all the same.
    const QPointer<QWidget> target = s.widget;
    const auto release = [&] {
        if (target && target->isVisible())
            QTest::mouseRelease(target, b, m, s.at);
        else
            QTestPrivate::qtestMouseButtons.setFlag(b, false);
    };
    QTest::mousePress(target, b, m, s.at);
    release();
    if (!target || !target->isVisible()) return;
    QTest::mouseDClick(target, b, m, s.at);
    release();
}

void mousePress(QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m, std::optional<QPoint> at) {
    mouseOn(&QTest::mousePress, control, b, m, at);
}

void mouseRelease(QObject* control, Qt::MouseButton b, Qt::KeyboardModifiers m, std::optional<QPoint> at) {
    mouseOn(&QTest::mouseRelease, control, b, m, at);
}

namespace {

// Notes a mouse move that the toolkit delivers inside `window` at `at`, in
// the window's pixels: to `receiver` only, when one is given.
class MoveSeen : public QObject {
public:
    MoveSeen(QWidget* window, QPoint at, QWidget* receiver = nullptr)
        : window_(window), at_(at), receiver_(receiver) {
        qApp->installEventFilter(this);
    }
    ~MoveSeen() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseMove || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->window() != window_ || (receiver_ && w != receiver_)) return false;
        if (w->mapTo(window_, static_cast<QMouseEvent*>(e)->position().toPoint()) == at_) seen = true;
        return false;
    }

private:
    QWidget* window_;
    QPoint at_;
    QWidget* receiver_;
};

// Handles events as they come until `done` holds, with no pause between
// them (Qt Test's waits nap 10 ms whenever nothing is pending yet): a move
// that the X server reports is seen as soon as it comes.
bool waitForEvents(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    QTimer deadline;  // wakes the wait up when nothing else comes
    deadline.setSingleShot(true);
    deadline.start(WaitMs);
    QEventLoop loop;
    while (!done()) {
        if (clock.elapsed() >= WaitMs) return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Where the X server has the pointer, in the window's own pixels.
std::optional<QPoint> xPointer(xcb_connection_t* c, const QWidget* window) {
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> r(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, xcb_window_t(window->winId())), nullptr), &std::free);
    if (!r || !r->same_screen) return std::nullopt;
    return QPoint(r->win_x, r->win_y);
}

// Moves the pointer to a point of the window as the X server has the window
// now, wherever the window manager has placed it or is still moving it (the
// toolkit's idea of where the window lies may be behind the manager's), and
// waits until the toolkit has delivered that move.
bool xMove(xcb_connection_t* c, QWidget* window, QPoint at, QWidget* receiver) {
    MoveSeen watch(window, at, receiver);
    xcb_warp_pointer(c, XCB_NONE, xcb_window_t(window->winId()), 0, 0, 0, 0, std::int16_t(at.x()),
                     std::int16_t(at.y()));
    xcb_flush(c);
    return waitForEvents([&] { return watch.seen; });
}

}  // namespace

bool mouseMove(QObject* control, std::optional<QPoint> at) {
    const ui::MouseSpot s = ui::mouseSpot(control, at);
    if (!s.widget) {
        ADD_FAILURE() << "mouseMove: no control to move to";
        return false;
    }
    QWidget* window = s.widget->window();
    const QPoint inWindow = s.widget->mapTo(window, s.at);
    MoveSeen watch(window, inWindow, s.widget);
    const auto arrived = [&] {
        if (watch.seen) return true;
        ADD_FAILURE() << "mouseMove: no move reached " << s.widget->objectName().toStdString() << " at "
                      << s.at.x() << ", " << s.at.y();
        return false;
    };
    if (QTestPrivate::qtestMouseButtons != Qt::NoButton) {
        // With a button held Qt Test sends the move to the control itself.
        QTest::mouseMove(s.widget, s.at);
        return arrived();
    }
    if (!QTest::qWaitForWindowExposed(window, WaitMs)) {
        ADD_FAILURE() << "mouseMove: window " << window->objectName().toStdString()
                      << " never came on screen";
        return false;
    }
    if (!window->rect().adjusted(1, 1, -1, -1).contains(inWindow)) {
        // A point on the edge has no neighbour inside to step off to.
        ADD_FAILURE() << "mouseMove: the point lies outside the window or on its edge";
        return false;
    }
    // Neither the X server nor the toolkit reports a move to where the
    // pointer is already (as the toolkit last saw it, which on X may differ
    // from where it is): the pointer steps off the spot first.
    QPoint aside = inWindow + QPoint(-1, 0);
    if (xcb_connection_t* c = xConnection()) {
        if (xPointer(c, window) == aside) aside = inWindow + QPoint(1, 0);
        if (!xMove(c, window, aside, nullptr)) {
            ADD_FAILURE() << "mouseMove: the pointer would not step off the spot";
            return false;
        }
        (void)xMove(c, window, inWindow, s.widget);
    } else {
        // As a platform reports a pointer move: to the window, at once.
        QTest::mouseMove(window->windowHandle(), aside);
        QTest::mouseMove(window->windowHandle(), inWindow);
    }
    return arrived();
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

bool onXServer() { return ui::onXServer(); }

namespace {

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

namespace {

xcb_client_message_event_t clientMessage(xcb_connection_t* c, const QWidget* w, const char* type,
                                         std::vector<std::uint32_t> data) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xWindow(c, w);
    e.type = xAtom(type);
    data.resize(5);
    std::copy(data.begin(), data.end(), e.data.data32);
    return e;
}

}  // namespace

void xClientMessage(const QWidget* w, const char* type, std::vector<std::uint32_t> data) {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    const xcb_client_message_event_t e = clientMessage(c, w, type, std::move(data));
    xcb_send_event(c, 0, xWindow(c, nullptr),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

void xClientMessageToWindow(const QWidget* w, const char* type, std::vector<std::uint32_t> data) {
    xcb_connection_t* c = xConnection();
    if (!c || !w) return;
    const xcb_client_message_event_t e = clientMessage(c, w, type, std::move(data));
    // With no event mask the server gives the message to the window's own client.
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

bool xWindowManager() { return !xProperty(nullptr, "_NET_SUPPORTING_WM_CHECK").empty(); }

namespace {

// Takes the window manager's request to close one window.
class CloseRequestCatcher : public QAbstractNativeEventFilter {
public:
    CloseRequestCatcher(xcb_window_t w)
        : window_(w), protocols_(xAtom("WM_PROTOCOLS")), delete_(xAtom("WM_DELETE_WINDOW")) {
        qApp->installNativeEventFilter(this);
    }
    ~CloseRequestCatcher() override { qApp->removeNativeEventFilter(this); }
    bool seen = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->window != window_ || m->type != protocols_ || m->data.data32[0] != delete_) return false;
        seen = true;
        return true;
    }

private:
    xcb_window_t window_;
    xcb_atom_t protocols_, delete_;
};

}  // namespace

bool xManagerCaughtUp(const QWidget* w) {
    if (!xConnection() || !xWindowManager()) return true;
    CloseRequestCatcher catcher(xcb_window_t(w->winId()));
    xClientMessage(w, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2 /* from a pager */});
    return QTest::qWaitFor([&] { return catcher.seen; }, 5000);
}

std::vector<std::uint32_t> xStackingOrder() {
    xcb_connection_t* c = xConnection();
    if (!c) return {};
    XReply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, xWindow(c, nullptr)), nullptr),
                                     &std::free);
    if (!r) return {};
    const xcb_window_t* children = xcb_query_tree_children(r.get());
    return {children, children + xcb_query_tree_children_length(r.get())};
}

namespace {

// The child of the root that holds `w`: its frame under a window manager.
xcb_window_t xTopLevel(xcb_connection_t* c, xcb_window_t w) {
    const xcb_window_t root = xWindow(c, nullptr);
    for (int depth = 0; w && depth < 16; ++depth) {
        XReply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
        if (!r) return 0;
        if (r->parent == root) return w;
        w = r->parent;
    }
    return 0;
}

}  // namespace

int xStackIndex(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c || !w || !w->internalWinId()) return -1;
    const xcb_window_t top = xTopLevel(c, xcb_window_t(w->internalWinId()));
    const std::vector<std::uint32_t> order = xStackingOrder();
    const auto at = std::find(order.begin(), order.end(), top);
    return top && at != order.end() ? int(at - order.begin()) : -1;
}

bool xAbove(const QWidget* upper, const QWidget* lower) {
    const int u = xStackIndex(upper), l = xStackIndex(lower);
    return u >= 0 && l >= 0 && u > l;
}

std::uint32_t xInputFocus() {
    xcb_connection_t* c = xConnection();
    if (!c) return 0;
    XReply<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                          &std::free);
    return r ? r->focus : 0;
}

namespace {

void xRestack(const QWidget* w, std::uint32_t mode) {
    xcb_connection_t* c = xConnection();
    if (!c || !w) return;
    if (xWindowManager()) {
        // As a pager asks the manager, which stacks its frames.
        xClientMessage(w, "_NET_RESTACK_WINDOW", {2 /* from a pager */, 0, mode});
        return;
    }
    xcb_configure_window(c, xWindow(c, w), XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    xcb_flush(c);
}

}  // namespace

void xRaise(const QWidget* w) { xRestack(w, XCB_STACK_MODE_ABOVE); }

void xLower(const QWidget* w) { xRestack(w, XCB_STACK_MODE_BELOW); }

void xActivate(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c || !w) return;
    if (xWindowManager()) {
        xClientMessage(w, "_NET_ACTIVE_WINDOW", {2 /* from a pager */, XCB_CURRENT_TIME, 0});
        return;
    }
    xRaise(w);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, xWindow(c, w), XCB_CURRENT_TIME);
    xcb_flush(c);
}

QPoint xClientPosition(const QWidget* w) {
    xcb_connection_t* c = xConnection();
    if (!c || !w || !w->internalWinId()) return {};
    XReply<xcb_translate_coordinates_reply_t> r(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xWindow(c, w), xWindow(c, nullptr), 0, 0), nullptr),
        &std::free);
    return r ? QPoint(r->dst_x, r->dst_y) : QPoint();
}

bool placed(const QWidget* w) {
    if (!w->isVisible()) return false;
    if (!onXServer()) return true;
    if (xWindowManager() && xProperty(w, "_NET_FRAME_EXTENTS").size() != 4) return false;
    return xClientPosition(w) == w->mapToGlobal(QPoint(0, 0));
}

void xClick(const QWidget* w, QPoint at) {
    xcb_connection_t* c = xConnection();
    if (!c || !w) return;
    const xcb_window_t root = xWindow(c, nullptr);
    // Where the server has the window, which a window manager may have moved.
    const QPoint to = xClientPosition(w) + at;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(to.x()),
                        std::int16_t(to.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(c);
}

std::vector<std::uint32_t> xFrameExtents(const QWidget* w) {
    std::vector<std::uint32_t> frame;
    (void)QTest::qWaitFor(
        [&] {
            frame = xProperty(w, "_NET_FRAME_EXTENTS");
            return frame.size() == 4;
        },
        5000);
    if (frame.size() != 4) frame.clear();
    return frame;
}

bool hasTitleBar(const std::vector<std::uint32_t>& frame) {
    return frame.size() == 4 && frame[2] >= frame[3] + 10;
}

}  // namespace uitest
