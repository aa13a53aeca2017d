#include "Regl_Chrct.h"

#include "ChartParts.h"
#include "Chrct_Wait.h"
#include "Module1.h"

namespace charts {

using ui::Align;

namespace {
constexpr std::uint32_t Black = 0x00000000;
constexpr int X0 = Regl_Curves::X0, Y0 = Regl_Curves::Y0;  // origin
}  // namespace

Regl_Chrct::Regl_Chrct(kv::Module1& m, Chrct_Wait* wait)
    : ui::Form("Regl_Chrct", ui::Border::FixedToolWindow), m_(m), wait_(wait) {
    setCaption("Регулировочные характеристики");
    setClientTwips(1125, 990, Regl_Curves::ClientWidth, 7155);
    setBackColor(ChartGrey);

    Shape1 = plotFrame(this, 120, 360, 9375, 5655);
    Line1 = new ui::Line(this, "Line1", X0, 1080, X0, Y0, Black, 2);
    Line2 = new ui::Line(this, "Line2", X0, Y0, X0 + 7200, Y0, Black, 2);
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
    Label3 = horizontalTickLabel(this, "Label3", X0, Y0, 1);
    Label4 = horizontalTickLabel(this, "Label4", X0, Y0, 2);
    Label5 = horizontalTickLabel(this, "Label5", X0, Y0, 3);
    Label6 = horizontalTickLabel(this, "Label6", X0, Y0, 4);
    Label7 = horizontalTickLabel(this, "Label7", X0, Y0, 5);
    Label8 = horizontalTickLabel(this, "Label8", X0, Y0, 6);
    Label9 = horizontalTickLabel(this, "Label9", X0, Y0, 7);
    Label10 = horizontalTickLabel(this, "Label10", X0, Y0, 8);
    Label11 = horizontalTickLabel(this, "Label11", X0, Y0, 9);
    Label12 = horizontalTickLabel(this, "Label12", X0, Y0, 10);
    Label13 = verticalTickLabel(this, "Label13", X0, Y0, 1);
    Label14 = verticalTickLabel(this, "Label14", X0, Y0, 2);
    Label15 = verticalTickLabel(this, "Label15", X0, Y0, 3);
    Label16 = verticalTickLabel(this, "Label16", X0, Y0, 4);
    Label17 = verticalTickLabel(this, "Label17", X0, Y0, 5);
    Label24 = zeroLabel(this, "Label24", X0, Y0);
    Label2 = titleLabel(this, "Label2", 720, 480, 855, 495, Align::Left, "  n , об/мин");
    Label1 = titleLabel(this, "Label1", 7920, 5280, 855, 255, Align::Left, "U , В");
    Command1 = okButton(this, 3840, 6600);
    connect(Command1, &ui::CommandButton::Click, this, &Regl_Chrct::Command1_Click);
    // Legend swatches in the colours of their curves.
    Line23 = new ui::Line(this, "Line23", 120, 6240, 360, 6240, 0x00FF00FF, 3);
    Line22 = new ui::Line(this, "Line22", 120, 6600, 360, 6600, 0x00FF0000, 3);
    Line18 = new ui::Line(this, "Line18", 3480, 6240, 3720, 6240, 0x000000FF, 3);
    Line21 = new ui::Line(this, "Line21", 6840, 6240, 7080, 6240, 0x0000FFFF, 3);
    Line19 = new ui::Line(this, "Line19", 6840, 6600, 7080, 6600, 0x00FFFF00, 3);
    Label18 = chartLabel(this, "Label18", 480, 6120, 2295, 255, 8.25, false, Align::Left);
    Label19 = chartLabel(this, "Label19", 480, 6480, 2295, 255, 8.25, false, Align::Left);
    Label21 = chartLabel(this, "Label21", 3840, 6120, 2295, 255, 8.25, false, Align::Left);
    Label20 = chartLabel(this, "Label20", 7200, 6120, 2295, 255, 8.25, false, Align::Left);
    Label22 = chartLabel(this, "Label22", 7200, 6480, 2295, 255, 8.25, false, Align::Left);
}

void Regl_Chrct::Form_Load() {
    m_.Calc_Drv();
    Regl_Curves curves(m_);
    writeTicks({Label17, Label16, Label15, Label14, Label13}, VerticalTicks, curves.Ntop(), m_);
    writeTicks({Label12, Label11, Label10, Label9, Label8, Label7, Label6, Label5, Label4, Label3},
               HorizontalTicks, curves.Utop(), m_);
    // Curves j = 0 … 4; the factor in each caption keeps its comma whatever
    // the regional settings, and only the torque follows them.
    ui::Label* const legend[5] = {Label18, Label19, Label20, Label22, Label21};
    const QString prefix[5] = {"М=0", "М=0,2•Мп=", "М=0,4•Мп=", "М=0,6•Мп=", "М=Мн="};
    for (int j = 0; j <= 4; ++j) {
        const Curve c = curves.curve(j);
        QString caption = prefix[j];
        if (j > 0) caption += regional(curves.torque(j), m_);
        legend[j]->setCaption(caption + "  мН•м");
        drawCurve(*this, wait_, c);
    }
    if (wait_) wait_->Unload();
}

void Regl_Chrct::Command1_Click() { Unload(); }

}  // namespace charts
