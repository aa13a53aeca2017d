#include "Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace ui {

namespace {

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The X atoms the windows use, looked up once per connection: every request
// goes out before the first reply is read, so the lookup costs one round trip.
enum Atom { MotifWmHints, NetWmState, NetWmStateSkipTaskbar, NetClientListStacking, ServerTime, AtomCount };

const std::array<xcb_atom_t, AtomCount>& atoms(xcb_connection_t* c) {
    static constexpr const char* names[AtomCount] = {"_MOTIF_WM_HINTS", "_NET_WM_STATE",
                                                     "_NET_WM_STATE_SKIP_TASKBAR",
                                                     "_NET_CLIENT_LIST_STACKING", "_KVARILON_SERVER_TIME"};
    static xcb_connection_t* internedOn = nullptr;
    static std::array<xcb_atom_t, AtomCount> interned{};
    if (c != internedOn) {
        std::array<xcb_intern_atom_cookie_t, AtomCount> cookies;
        for (int i = 0; i < AtomCount; ++i)
            cookies[i] =
                xcb_intern_atom(c, 0, std::uint16_t(std::char_traits<char>::length(names[i])), names[i]);
        for (int i = 0; i < AtomCount; ++i) {
            const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr),
                                                        &std::free);
            interned[i] = reply ? reply->atom : XCB_ATOM_NONE;
        }
        internedOn = c;
    }
    return interned;
}

// The Motif hints that window managers read for the border and the functions.
struct MotifHints {
    std::uint32_t flags, functions, decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t HintFunctions = 1, HintDecorations = 2;
constexpr std::uint32_t FuncMove = 4, FuncClose = 32;
constexpr std::uint32_t DecorBorder = 2, DecorTitle = 8;

constexpr Qt::WindowStates BeyondNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget* w) : QObject(w), window_(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::WindowStateChange &&
            (window_->windowState() & BeyondNormal)) {
            // After the state change has been delivered everywhere.
            QMetaObject::invokeMethod(
                this,
                [w = QPointer<QWidget>(window_)] {
                    if (!w || !w->isVisible()) return;
                    w->setWindowState(w->windowState() & ~BeyondNormal);
                    bringToFront(w);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
};

// True when `w` is a shown window of the program that `modal` blocks: any
// but the modal window itself, the windows it owns and its pop-ups.
bool blocks(const QWidget* modal, const QWidget* w) {
    if (!modal || !w || w == modal || !w->isWindow() || !w->isVisible()) return false;
    if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == modal) return false;
    return true;
}

QWidget* programWindow(xcb_window_t id) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id) return w;
    return nullptr;
}

QWidget* programWindow(const QWindow* handle) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle) return w;
    return nullptr;
}

class ModalKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ModalKeeper(QApplication* app) : QObject(app) {
        // Any platform: a blocked window that the desktop activates.
        connect(app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (blocks(QApplication::activeModalWidget(), programWindow(focus))) bringBackSoon();
        });
        // On X, where the toolkit hands the focus of a blocked window on to
        // the modal window without raising it, and where a window can be
        // raised without being activated.
        if (xcb_connection_t* c = xConnection()) {
            root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            stacking_ = atoms(c)[NetClientListStacking];
            serverTime_ = atoms(c)[ServerTime];
            app->installNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_FOCUS_IN: {
            // A click on a window of the program asks for its activation; a
            // window manager gives a window it raises the focus too.
            const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            if (f->detail != XCB_NOTIFY_DETAIL_POINTER && blocks(modal, programWindow(f->event)))
                bringBackSoon();
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            // With no window manager a raised window is told so itself; a
            // manager raises its frame instead and reports only moves, in
            // events of its own making.
            const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            if (!(e->response_type & 0x80) && n->event == n->window &&
                blocks(modal, programWindow(n->window)))
                bringBackSoon();
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            // A window manager restacked its windows.
            if (p->window == root_ && p->atom == stacking_ && stacking_ != XCB_ATOM_NONE) checkStackingSoon();
            // The server's time has come for the modal window to take the
            // focus with; the toolkit takes it from this event first.
            if (p->atom == serverTime_ && p->window == modal->internalWinId())
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        QWidget* m = QApplication::activeModalWidget();
                        if (m && m->isVisible()) bringToFront(m);
                    },
                    Qt::QueuedConnection);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    void bringBackSoon() {
        once(bringBackQueued_, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            xcb_connection_t* c = xConnection();
            if (!c) {
                bringToFront(modal);
                return;
            }
            // The toolkit gives the focus with the time of the last event it
            // has seen, and the server refuses a focus older than the last
            // one the desktop gave, with no time of its own; the notice of an
            // empty change to a property of the window brings the server's
            // time, and the modal window comes to the front once it is seen.
            const xcb_atom_t time = atoms(c)[ServerTime];
            xcb_change_property(c, XCB_PROP_MODE_APPEND, xcb_window_t(modal->winId()), time,
                                XCB_ATOM_CARDINAL, 32, 0, nullptr);
            xcb_flush(c);
        });
    }

    void checkStackingSoon() {
        once(checkQueued_, [this] {
            if (blockedWindowAboveModal()) bringBackSoon();
        });
    }

    // Runs `f` from the event loop, once however often it is asked for
    // before it runs.
    template <class F>
    void once(bool& queued, F f) {
        if (queued) return;
        queued = true;
        QMetaObject::invokeMethod(
            this,
            [&queued, f] {
                queued = false;
                f();
            },
            Qt::QueuedConnection);
    }

    // Whether the manager's stacking list, bottom to top, has a window that
    // the modal window blocks above it.
    bool blockedWindowAboveModal() const {
        const QWidget* modal = QApplication::activeModalWidget();
        xcb_connection_t* c = xConnection();
        if (!modal || !modal->isVisible() || !c) return false;
        const XReply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, root_, stacking_, XCB_ATOM_WINDOW, 0, 4096),
                                   nullptr),
            &std::free);
        if (!r || r->format != 32) return false;
        const auto* list = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        const int n = xcb_get_property_value_length(r.get()) / 4;
        bool modalSeen = false;
        for (int i = 0; i < n; ++i) {
            if (list[i] == modal->internalWinId())
                modalSeen = true;
            else if (modalSeen && blocks(modal, programWindow(list[i])))
                return true;
        }
        return false;
    }

    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t stacking_ = XCB_ATOM_NONE;
    xcb_atom_t serverTime_ = XCB_ATOM_NONE;
    bool bringBackQueued_ = false;
    bool checkQueued_ = false;
};

}  // namespace

bool onXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

xcb_connection_t* xConnection() {
    if (!onXServer()) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

Qt::WindowFlags windowFlagsFor(Border border) {
    const Qt::WindowFlags tool = Qt::Tool | Qt::CustomizeWindowHint;
    if (border == Border::FixedToolWindow) return tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return onXServer() ? tool : tool | Qt::FramelessWindowHint;
}

void askForBorder(QWidget* window, Border border) {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    const auto w = xcb_window_t(window->winId());
    const auto& atom = atoms(c);

    // Moved and, with a title bar, closed: never resized, minimised or maximised.
    const MotifHints hints{HintFunctions | HintDecorations,
                           border == Border::FixedToolWindow ? FuncMove | FuncClose : FuncMove,
                           border == Border::FixedToolWindow ? DecorBorder | DecorTitle : DecorBorder, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom[MotifWmHints], atom[MotifWmHints], 32, 5, &hints);

    // Out of the task bar. The toolkit keeps what it finds here when it adds
    // its own states before the window is mapped.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, atom[NetWmState], XCB_ATOM_ATOM, 32, 1,
                        &atom[NetWmStateSkipTaskbar]);
    xcb_flush(c);
}

void keepNormalState(QWidget* window) { new NormalStateKeeper(window); }

void keepModalWindowOnTop() {
    static QPointer<ModalKeeper> keeper;
    if (!keeper && qApp) keeper = new ModalKeeper(qApp);
}

void bringToFront(QWidget* window) {
    window->raise();
    window->activateWindow();
}

}  // namespace ui
