#include "Mech_Chrct.h"

#include "ChartParts.h"
#include "Chrct_Wait.h"
#include "Module1.h"

namespace charts {

using ui::Align;

namespace {
constexpr std::uint32_t Black = 0x00000000;
constexpr int X0 = Mech_Curves::X0, Y0 = Mech_Curves::Y0;  // origin
}  // namespace

Mech_Chrct::Mech_Chrct(kv::Module1& m, Chrct_Wait* wait)
    : ui::Form("Mech_Chrct", ui::Border::FixedToolWindow), m_(m), wait_(wait) {
    setCaption("Механические характеристики");
    setClientTwips(1215, 1110, Mech_Curves::ClientWidth, 7050);
    setBackColor(ChartGrey);

    Shape1 = plotFrame(this, 120, 360, 9375, 5655);
    Line1 = new ui::Line(this, "Line1", X0, Y0, X0 + 7200, Y0, Black, 2);
    Line2 = new ui::Line(this, "Line2", X0, 1080, X0, Y0, Black, 2);
    Line3 = horizontalTick(this, "Line3", X0, Y0, 1);
    Line4 = horizontalTick(this, "Line4", X0, Y0, 2);
    Line5 = horizontalTick(this, "Line5", X0, Y0, 3);
    Line6 = horizontalTick(this, "Line6", X0, Y0, 4);
    Line7 = horizontalTick(this, "Line7", X0, Y0, 5);
    Line8 = horizontalTick(this, "Line8", X0, Y0, 6);
    Line9 = horizontalTick(this, "Line9", X0, Y0, 7);
    Line10 = horizontalTick(this, "Line10", X0, Y0, 8);
    Line11 = horizontalTick(this, "Line11", X0, Y0, 9);
    Line12 = horizontalTick(this, "Line12", X0, Y0, 10);
    Line13 = verticalTick(this, "Line13", X0, Y0, 1);
    Line14 = verticalTick(this, "Line14", X0, Y0, 2);
    Line15 = verticalTick(this, "Line15", X0, Y0, 3);
    Line16 = verticalTick(this, "Line16", X0, Y0, 4);
    Line17 = verticalTick(this, "Line17", X0, Y0, 5);
    Label9 = horizontalTickLabel(this, "Label9", X0, Y0, 1);
    Label10 = horizontalTickLabel(this, "Label10", X0, Y0, 2);
    Label11 = horizontalTickLabel(this, "Label11", X0, Y0, 3);
    Label12 = horizontalTickLabel(this, "Label12", X0, Y0, 4);
    Label13 = horizontalTickLabel(this, "Label13", X0, Y0, 5);
    Label14 = horizontalTickLabel(this, "Label14", X0, Y0, 6);
    Label15 = horizontalTickLabel(this, "Label15", X0, Y0, 7);
    Label16 = horizontalTickLabel(this, "Label16", X0, Y0, 8);
    Label17 = horizontalTickLabel(this, "Label17", X0, Y0, 9);
    Label18 = horizontalTickLabel(this, "Label18", X0, Y0, 10);
    Label4 = verticalTickLabel(this, "Label4", X0, Y0, 1);
    Label5 = verticalTickLabel(this, "Label5", X0, Y0, 2);
    Label6 = verticalTickLabel(this, "Label6", X0, Y0, 3);
    Label7 = verticalTickLabel(this, "Label7", X0, Y0, 4);
    Label8 = verticalTickLabel(this, "Label8", X0, Y0, 5);
    Label3 = zeroLabel(this, "Label3", X0, Y0);
    Label1 = titleLabel(this, "Label1", 480, 480, 975, 495, Align::Center, "n , об/мин");
    Label2 = titleLabel(this, "Label2", 7800, 5280, 1095, 255, Align::Center, "М , мН•м");
    // Legend swatches in the colours of their curves.
    Line18 = new ui::Line(this, "Line18", 240, 6240, 480, 6240, 0x00FF00FF, 3);
    Line19 = new ui::Line(this, "Line19", 240, 6720, 480, 6720, 0x000000FF, 3);
    Line20 = new ui::Line(this, "Line20", 3360, 6240, 3600, 6240, 0x00006400, 3);
    Line21 = new ui::Line(this, "Line21", 6600, 6240, 6840, 6240, 0x0000FFFF, 3);
    Line22 = new ui::Line(this, "Line22", 6600, 6720, 6840, 6720, 0x00FF0000, 3);
    Label19 = chartLabel(this, "Label19", 720, 6120, 2175, 255, 9.75, false, Align::Left);
    Label20 = chartLabel(this, "Label20", 720, 6600, 2175, 255, 9.75, false, Align::Left);
    Label21 = chartLabel(this, "Label21", 3840, 6120, 2175, 255, 9.75, false, Align::Left);
    Label22 = chartLabel(this, "Label22", 7080, 6120, 2175, 255, 9.75, false, Align::Left);
    Label23 = chartLabel(this, "Label23", 7080, 6600, 2175, 255, 9.75, false, Align::Left);
    Command1 = okButton(this, 3840, 6600);
    connect(Command1, &ui::CommandButton::Click, this, &Mech_Chrct::Command1_Click);
}

void Mech_Chrct::Form_Load() {
    m_.Calc_Drv();
    Mech_Curves curves(m_);
    writeTicks({Label18, Label17, Label16, Label15, Label14, Label13, Label12, Label11, Label10, Label9},
               HorizontalTicks, curves.Mtop(), m_);
    writeTicks({Label8, Label7, Label6, Label5, Label4}, VerticalTicks, curves.Ntop(), m_);
    // Curves j = 2 … 6, lowest voltage first; the factor in each prefix keeps
    // its comma whatever the regional settings.
    ui::Label* const legend[5] = {Label23, Label22, Label21, Label20, Label19};
    const QString prefix[5] = {"U=0,4•Uн=", "U=0,6•Uн=", "U=0,8•Uн=", "U=Uн=", "U=1,2•Uн="};
    for (int j = 2; j <= 6; ++j) {
        const Curve c = curves.curve(j);
        legend[j - 2]->setCaption(prefix[j - 2] + regional(curves.voltage(j), m_) + "  В");
        drawCurve(*this, wait_, c);
    }
    if (wait_) wait_->Unload();
}

void Mech_Chrct::Command1_Click() { Unload(); }

}  // namespace charts
