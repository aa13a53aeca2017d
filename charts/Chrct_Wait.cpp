#include "Chrct_Wait.h"

#include <QTimer>
#include <cmath>

#include "Mech_Chrct.h"
#include "Module1.h"
#include "Regl_Chrct.h"
#include "Work_Chrct.h"

namespace charts {

namespace {
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t DarkGrey = 0x00404040;
constexpr qint64 FrameMs = 16;
}  // namespace

Chrct_Wait::Chrct_Wait(kv::Module1& m) : ui::Form("Chrct_Wait", ui::Border::FixedNoTitle), m_(m) {
    setClientTwips(3690, 3615, 4080, 1335);

    Label1 = new ui::Label(this, "Label1", 240, 240, 3615, 375);
    Label1->setCaption(" Пожалуйста , подождите...");
    Label1->setDesignFont("MS Sans Serif", 12, true);
    Shape1 = new ui::Shape(this, "Shape1", 240, 840, 3615, 255);
    Shape1->setFill(White);
    Shape1->setNoBorder();
    Shape2 = new ui::Shape(this, "Shape2", 240, 840, 15, 255);
    Shape2->setFill(0x00000000);
    Shape2->setNoBorder();
    // A raised outer edge and a sunken track.
    Line1 = new ui::Line(this, "Line1", 0, 0, 4080, 0, White);
    Line2 = new ui::Line(this, "Line2", 0, 0, 0, 1320, White);
    Line3 = new ui::Line(this, "Line3", 0, 1320, 4080, 1320, DarkGrey);
    Line4 = new ui::Line(this, "Line4", 4080, 0, 4080, 1320, DarkGrey);
    Line5 = new ui::Line(this, "Line5", 240, 840, 3840, 840, DarkGrey);
    Line7 = new ui::Line(this, "Line7", 240, 840, 240, 1080, DarkGrey);
    Line6 = new ui::Line(this, "Line6", 240, 1080, 3840, 1080, White);
    Line8 = new ui::Line(this, "Line8", 3840, 840, 3840, 1080, White);
    Timer1 = new ui::Timer(this, "Timer1", 1, true);
    connect(Timer1, &ui::Timer::Tick, this, &Chrct_Wait::Timer1_Timer);
}

void Chrct_Wait::Timer1_Timer() {
    if (!sinceTick_.isValid()) sinceTick_.start();
    if (!painted_ && sinceTick_.elapsed() < PaintWaitMs) {
        tickPending_ = true;
        return;
    }
    showChart();
}

void Chrct_Wait::showChart() {
    // The chart's load unloads this window, which stops the timer before the
    // chart's own modal show runs: one tick opens one chart.
    if (isUnloaded()) return;
    switch (m_.win.Chrct_Sel) {
    case 1: ui::Form::showModal(new Work_Chrct(m_, this)); break;
    case 2: ui::Form::showModal(new Mech_Chrct(m_, this)); break;
    case 3: ui::Form::showModal(new Regl_Chrct(m_, this)); break;
    default: break;
    }
}

void Chrct_Wait::setBarWidth(float twips) {
    if (!std::isfinite(twips)) return;
    Shape2->setWidthTwips(twips);
    if (!painted_ || !isVisible() || Shape2->geometry() == shownBar_) return;
    if (sinceShown_.isValid() && sinceShown_.elapsed() < FrameMs) return;
    repaint(Shape2->geometry() | shownBar_);
    sinceShown_.start();
}

void Chrct_Wait::paintEvent(QPaintEvent* e) {
    ui::Form::paintEvent(e);
    shownBar_ = Shape2->geometry();
    if (painted_) return;
    painted_ = true;
    // Once this paint has reached the screen.
    if (tickPending_) QTimer::singleShot(0, this, &Chrct_Wait::showChart);
}

}  // namespace charts
