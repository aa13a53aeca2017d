#include "Work_Chrct.h"

#include "ChartParts.h"
#include "Chrct_Wait.h"
#include "Module1.h"

namespace charts {

using ui::Align;

namespace {
constexpr std::uint32_t Black = 0x00000000;
constexpr int X0 = Work_Curves::X0, Y0 = Work_Curves::Y0;  // origin
// The vertical axes of the arrays: power (0), current (1), efficiency (2).
constexpr int AxisX[3] = {1920, 2880, 960};
}  // namespace

Work_Chrct::Work_Chrct(kv::Module1& m, Chrct_Wait* wait)
    : ui::Form("Work_Chrct", ui::Border::FixedToolWindow), m_(m), wait_(wait) {
    setCaption("Рабочие характеристики");
    setClientTwips(195, 960, Work_Curves::ClientWidth, 7215);
    setBackColor(ChartGrey);

    Shape1 = plotFrame(this, 120, 240, 11415, 5535);

    // Torque axis: its first end at x0 + 7200, its second end the origin.
    Line3 = new ui::Line(this, "Line3", X0 + 7200, Y0, X0, Y0, Black, 2);
    Line4 = horizontalTick(this, "Line4", X0, Y0, 1);
    Line6 = horizontalTick(this, "Line6", X0, Y0, 2);
    Line7 = horizontalTick(this, "Line7", X0, Y0, 3);
    Line8 = horizontalTick(this, "Line8", X0, Y0, 4);
    Line9 = horizontalTick(this, "Line9", X0, Y0, 5);
    Line10 = horizontalTick(this, "Line10", X0, Y0, 6);
    Line11 = horizontalTick(this, "Line11", X0, Y0, 7);
    Line12 = horizontalTick(this, "Line12", X0, Y0, 8);
    Line13 = horizontalTick(this, "Line13", X0, Y0, 9);
    Line14 = horizontalTick(this, "Line14", X0, Y0, 10);
    Label4 = horizontalTickLabel(this, "Label4", X0, Y0, 1);
    Label5 = horizontalTickLabel(this, "Label5", X0, Y0, 2);
    Label6 = horizontalTickLabel(this, "Label6", X0, Y0, 3);
    Label7 = horizontalTickLabel(this, "Label7", X0, Y0, 4);
    Label8 = horizontalTickLabel(this, "Label8", X0, Y0, 5);
    Label9 = horizontalTickLabel(this, "Label9", X0, Y0, 6);
    Label10 = horizontalTickLabel(this, "Label10", X0, Y0, 7);
    Label11 = horizontalTickLabel(this, "Label11", X0, Y0, 8);
    Label12 = horizontalTickLabel(this, "Label12", X0, Y0, 9);
    Label13 = horizontalTickLabel(this, "Label13", X0, Y0, 10);
    Label2 = titleLabel(this, "Label2", 10320, 5280, 1095, 255, Align::Left, "M , мН•м");

    for (int i = 0; i < 3; ++i) {
        const int xa = AxisX[i];
        Line1[i] = new ui::Line(this, "Line1", xa, 1080, xa, Y0, Black, 2, i);
        Line19[i] = verticalTick(this, "Line19", xa, Y0, 1, i);
        Line20[i] = verticalTick(this, "Line20", xa, Y0, 2, i);
        Line21[i] = verticalTick(this, "Line21", xa, Y0, 3, i);
        Line22[i] = verticalTick(this, "Line22", xa, Y0, 4, i);
        Line23[i] = verticalTick(this, "Line23", xa, Y0, 5, i);
        Label16[i] = verticalTickLabel(this, "Label16", xa, Y0, 1, i);
        Label17[i] = verticalTickLabel(this, "Label17", xa, Y0, 2, i);
        Label18[i] = verticalTickLabel(this, "Label18", xa, Y0, 3, i);
        Label19[i] = verticalTickLabel(this, "Label19", xa, Y0, 4, i);
        Label20[i] = verticalTickLabel(this, "Label20", xa, Y0, 5, i);
        Label15[i] = zeroLabel(this, "Label15", xa, Y0, i);
    }
    // The efficiency axis is labelled in percent once and for all.
    Label16[2]->setCaption("20");
    Label17[2]->setCaption("40");
    Label18[2]->setCaption("60");
    Label19[2]->setCaption("80");
    Label20[2]->setCaption("100");
    // Stubs joining the left axes to the torque axis.
    Line26[0] = new ui::Line(this, "Line26", 2880, 5160, 3000, 5160, Black, 2, 0);
    Line26[1] = new ui::Line(this, "Line26", 1920, 5160, 2040, 5160, Black, 2, 1);
    Line26[2] = new ui::Line(this, "Line26", 960, 5160, 1080, 5160, Black, 2, 2);

    // Speed axis: its second end is the origin.
    Line2 = new ui::Line(this, "Line2", X0, 1080, X0, Y0, Black, 2);
    Line5 = verticalTick(this, "Line5", X0, Y0, 1);
    Line15 = verticalTick(this, "Line15", X0, Y0, 2);
    Line16 = verticalTick(this, "Line16", X0, Y0, 3);
    Line17 = verticalTick(this, "Line17", X0, Y0, 4);
    Line24 = verticalTick(this, "Line24", X0, Y0, 5);
    Label21 = verticalTickLabel(this, "Label21", X0, Y0, 1);
    Label22 = verticalTickLabel(this, "Label22", X0, Y0, 2);
    Label23 = verticalTickLabel(this, "Label23", X0, Y0, 3);
    Label24 = verticalTickLabel(this, "Label24", X0, Y0, 4);
    Label25 = verticalTickLabel(this, "Label25", X0, Y0, 5);
    Label14 = zeroLabel(this, "Label14", X0, Y0);

    // Axis titles; the subscripts stand in the blanks after the letters P.
    Label3[1] = chartLabel(this, "Label3", 600, 480, 375, 375, 13.5, true, Align::Center, "η  ", 1);
    Label3[1]->setDesignFont("Symbol", 13.5, true, true);
    // Centred with its two blanks, which make room for ",%": a label that may
    // wrap leaves blanks at a line's end out of its centring, and η would
    // stand on the comma.
    Label3[1]->setWordWrap(false);
    Label34 = chartLabel(this, "Label34", 840, 480, 375, 375, 12, true, Align::Left, ",%");
    Label34->setDesignFont("Symbol", 12, true, true);
    Label34->setTransparent(true);
    Label3[0] = titleLabel(this, "Label3", 1560, 480, 855, 495, Align::Center, " P  ,P  , Вт", 0);
    Label32[1] = subscriptLabel(this, "Label32", 1875, 600, "1", 1);
    Label33[1] = subscriptLabel(this, "Label33", 2160, 600, "2", 1);
    Label3[2] = titleLabel(this, "Label3", 2520, 480, 735, 495, Align::Center, "I , А", 2);
    Label1 = titleLabel(this, "Label1", 3480, 480, 855, 495, Align::Center, "n , об/мин");

    // Legend: swatches three pixels wide in their curves' colours, but the
    // input power's a darker green than its curve.
    Line28 = new ui::Line(this, "Line28", 840, 6120, 1080, 6120, 0x0000FFFF, 3);
    Label28 = titleLabel(this, "Label28", 1200, 6000, 735, 255, Align::Right, "КПД ,");
    // η overlaps the end of "КПД ,": it stands at the right of its box, and
    // the box shows the comma beneath it.
    Label29 = chartLabel(this, "Label29", 1800, 6000, 375, 375, 13.5, true, Align::Right, "η");
    Label29->setDesignFont("Symbol", 13.5, true, true);
    Label29->setTransparent(true);
    Line29 = new ui::Line(this, "Line29", 840, 6840, 1080, 6840, 0x00007700, 3);
    Label30 = titleLabel(this, "Label30", 1200, 6600, 1815, 495, Align::Left, "Потребляемая мощность , P");
    Label32[0] = subscriptLabel(this, "Label32", 2520, 6960, "1", 0);
    Line27 = new ui::Line(this, "Line27", 4800, 6120, 5040, 6120, 0x00C800FF, 3);
    Label31 = titleLabel(this, "Label31", 5160, 5880, 1455, 495, Align::Center, "Мощность на валу , P");
    // The fonts in use end the centred line's P further left than "2" was
    // placed for; it stands as close after that P as "1" after Label30's.
    Label33[0] = subscriptLabel(this, "Label33", 6210, 6240, "2", 0);
    Line18 = new ui::Line(this, "Line18", 8400, 6120, 8640, 6120, 0x00FF0000, 3);
    Label26 = titleLabel(this, "Label26", 8760, 5880, 1815, 495, Align::Center, "Потребляемый ток , I");
    Line25 = new ui::Line(this, "Line25", 8400, 6840, 8640, 6840, 0x000000FF, 3);
    Label27 = titleLabel(this, "Label27", 8760, 6600, 2175, 495, Align::Center, "Частота вращения вала , n");

    Command1 = okButton(this, 4800, 6720);
    connect(Command1, &ui::CommandButton::Click, this, &Work_Chrct::Command1_Click);
}

void Work_Chrct::Form_Load() {
    m_.Calc_Drv();
    // The origin is where the torque axis meets the speed axis.
    const double x0 = Line3->X2();
    const double y0 = Line2->Y2();
    Work_Curves curves(m_, x0, y0);
    writeTicks({Label13, Label12, Label11, Label10, Label9, Label8, Label7, Label6, Label5, Label4},
               HorizontalTicks, curves.Mtop(), m_);
    writeTicks({Label20[0], Label19[0], Label18[0], Label17[0], Label16[0]}, VerticalTicks, curves.Ptop(),
               m_);
    writeTicks({Label20[1], Label19[1], Label18[1], Label17[1], Label16[1]}, VerticalTicks, curves.Itop(),
               m_);
    writeTicks({Label25, Label24, Label23, Label22, Label21}, VerticalTicks, curves.Ntop(), m_);
    // Current, shaft power, input power, efficiency, speed: later curves
    // cover earlier ones where they cross.
    for (int c = 1; c <= 5; ++c) drawCurve(*this, wait_, curves.curve(c));
    if (wait_) wait_->Unload();
}

void Work_Chrct::Command1_Click() { Unload(); }

}  // namespace charts
