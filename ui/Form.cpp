#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "Twips.h"

namespace ui {

namespace {

Qt::WindowFlags flagsFor(Border border) {
    if (border == Border::None) return Qt::Tool | Qt::FramelessWindowHint;
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

// Liang-Barsky: cuts the segment to the box, so that a far-away point costs
// nothing to draw. False when nothing of it lies inside.
bool clip(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

}  // namespace

Form::Form(const QString& name, Border border) : QWidget(nullptr, flagsFor(border)), border_(border) {
    setObjectName(name);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() {
    if (loop_) loop_->quit();
}

void Form::setClientTwips(int left, int top, int width, int height) {
    setGeometry(px(left), px(top), px(width), px(height));
    setFixedSize(px(width), px(height));
    QImage fresh(px(width), px(height), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(Qt::transparent);
    surface_ = fresh;
}

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

QString Form::caption() const { return windowTitle(); }

void Form::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    update();
}

void Form::drawLine(float x1f, float y1f, float x2f, float y2f) {
    if (!std::isfinite(x1f) || !std::isfinite(y1f) || !std::isfinite(x2f) || !std::isfinite(y2f)) return;
    if (surface_.isNull()) return;
    double x1 = double(x1f) / TwipsPerPixel, y1 = double(y1f) / TwipsPerPixel;
    double x2 = double(x2f) / TwipsPerPixel, y2 = double(y2f) / TwipsPerPixel;
    const int w = surface_.width(), h = surface_.height();
    if (!clip(x1, y1, x2, y2, -1.0, -1.0, w + 1.0, h + 1.0)) return;

    // Bresenham between the nearest pixels, both ends included.
    int ax = int(std::floor(x1 + 0.5)), ay = int(std::floor(y1 + 0.5));
    const int bx = int(std::floor(x2 + 0.5)), by = int(std::floor(y2 + 0.5));
    const QRgb rgb = vbColor(foreColor_).rgb();
    const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
    const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (ax >= 0 && ay >= 0 && ax < w && ay < h) surface_.setPixel(ax, ay, rgb);
        if (ax == bx && ay == by) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
    update();
}

void Form::registerTimer(Timer* t) { timers_.emplace_back(t); }

void Form::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    for (auto& t : timers_)
        if (t) t->stop();
    hide();
    if (loop_) loop_->quit();
    // Deferred: a handler of this window may still be on the stack below us.
    deleteLater();
}

void Form::showModal(Form* form) {
    QPointer<Form> f(form);
    f->loading_ = true;
    f->Form_Load();
    if (!f) return;
    f->loading_ = false;
    if (f->unloaded_) return;
    f->show();
    f->raise();
    f->activateWindow();
    QEventLoop loop;
    f->loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (f) f->loop_ = nullptr;
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), vbColor(backColor_));
    if (!surface_.isNull()) p.drawImage(0, 0, surface_);
}

void Form::closeEvent(QCloseEvent* e) {
    // A window without a control box has no close box to use.
    if (border_ == Border::None && e->spontaneous() && !unloaded_) {
        e->ignore();
        return;
    }
    e->accept();
    Unload();
}

}  // namespace ui
