#include "Desktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace ui {

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The X atoms the windows use, looked up once per connection: every request
// goes out before the first reply is read, so the lookup costs one round trip.
enum Atom { MotifWmHints, NetWmState, NetWmStateSkipTaskbar, AtomCount };

const std::array<xcb_atom_t, AtomCount>& atoms(xcb_connection_t* c) {
    static constexpr const char* names[AtomCount] = {"_MOTIF_WM_HINTS", "_NET_WM_STATE",
                                                     "_NET_WM_STATE_SKIP_TASKBAR"};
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
                w->raise();
                w->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

Qt::WindowFlags windowFlagsFor(Border border) {
    const Qt::WindowFlags tool = Qt::Tool | Qt::CustomizeWindowHint;
    if (border == Border::FixedToolWindow) return tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return onX() ? tool : tool | Qt::FramelessWindowHint;
}

void askForBorder(QWidget* window, Border border) {
    if (!onX()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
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

}  // namespace ui
