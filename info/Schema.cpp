#include "Schema.h"

#include <QPixmap>
#include <array>

#include "Callouts.h"
#include "DpmDrawing.h"
#include "DprDrawing.h"
#include "Module1.h"

namespace info {

namespace {

// A paragraph's text, with [1] to [5] where the gaps for the callout numbers
// stand, and the height of its label in twips. Runs of blanks justify the
// lines; a long run fills the rest of a line, so that what follows begins
// the next one.
struct SeriesText {
    QString caption;
    QString heading;
    QString continuation;
    QString paragraph;
    int paragraphHeight;
};

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

const std::array<SeriesText, 2>& texts() {
    static const std::array<SeriesText, 2> t{{
        {QStringLiteral("Схема двигателя серии ДПР (конструктивная)"), QStringLiteral("Двигатели серии ДПР"),
         QStringLiteral(" --   малоинерционные     исполнительные    коллекторные"),
         QStringLiteral(" микродвигатели постоянного тока с возбуждением от постоянных магнитов.") +
             blanks(34) +
             QStringLiteral(
                 "Двухполюсная  система возбуждения состоит из постоянного магнита[1]и магнитопровода[2], "
                 "который   одновременно   служит   корпусом  двигателя.  Якорь[3]выполнен  в  виде  "
                 "обмотки, "
                 "запрессованной  в  пластмассу;  выводы  обмотки якоря соединены с пластинами коллектора. "
                 "Ток  к  обмотке  вращающегося  якоря подводится через щёточно-коллекторный узел, который "
                 "состоит из коллектора[4]и пары щёток[5].") +
             blanks(91) +
             QStringLiteral(
                 "Микродвигатели  типа  ДПР  нашли  широкое  применение  в быстродействующих устройствах "
                 "автоматики и в робототехнических системах."),
         1935},
        {QStringLiteral("Схема двигателя серии ДПМ (конструктивная)"), QStringLiteral("Двигатели серии ДПМ"),
         QStringLiteral("  --   исполнительные     коллекторные     микродвигатели"),
         QStringLiteral("постоянного тока с возбуждением от постоянных магнитов.") + blanks(63) +
             QStringLiteral("Система    возбуждения    микродвигателя    выполнена   в   виде   "
                            "двухполюсного   кольцевого "
                            "постоянного  магнита[1].  Якорь  двигателя  состоит  из  магнитопровода,  "
                            "собранного  в пакет "
                            "из    листов    электротехнической    стали[2],    и    обмотки[3],    "
                            "уложенной   в   пазы   пакета; "
                            "выводы   обмотки   соединены   с   пластинами   коллектора.   Подвод   тока   к "
                            " обмотке  якоря "
                            "осуществляется     через     щёточно-коллекторный     узел,     состоящий     "
                            "из    коллектора[4] "
                            "и пары щёток[5].") +
             blanks(169) +
             QStringLiteral(
                 "Микродвигатели  типа  ДПМ  широко  применяются  в  системах  автоматического  управления "
                 "и регулирования."),
         2175},
    }};
    return t;
}

constexpr int ParagraphLeft = 720, ParagraphTop = 5040, ParagraphWidth = 8655;

ui::Label* designLabel(ui::Form* f, const QString& name, int index, int left, int top, int width, int height,
                       bool bold) {
    auto* l = new ui::Label(f, name, left, top, width, height, index);
    l->setDesignFont("MS Sans Serif", 9.75, bold);
    l->setVisible(false);
    return l;
}

ui::Image* drawing(ui::Form* f, const QString& name, int left, int top, int width, int height,
                   const QImage& img) {
    auto* i = new ui::Image(f, name, left, top, width, height);
    i->setBorder(true);
    i->setLineWidth(2);  // the thin frame of two pixels a side
    i->setPicture(img);
    i->setVisible(false);
    return i;
}

}  // namespace

Schema::Schema(kv::Module1& m) : ui::Form("Schema", ui::Border::FixedToolWindow), m_(m) {
    setClientTwips(1095, 840, 9840, 7920);

    Image1 = drawing(this, "Image1", 120, 120, 9660, 4425, assets::dprDrawing());
    Image2 = drawing(this, "Image2", 1440, 240, 6825, 4200, assets::dpmDrawing());
    std::array<Callouts, 2> gaps;
    for (int i = 0; i < 2; ++i) Label1[i] = designLabel(this, "Label1", i, 1080, 4800, 2535, 255, true);
    for (int i = 0; i < 2; ++i) Label2[i] = designLabel(this, "Label2", i, 3600, 4800, 5775, 255, false);
    for (int i = 0; i < 2; ++i) {
        const SeriesText& t = texts()[i];
        Label1[i]->setCaption(t.heading);
        Label2[i]->setCaption(t.continuation);
        Label3[i] = designLabel(this, "Label3", i, ParagraphLeft, ParagraphTop, ParagraphWidth,
                                t.paragraphHeight, false);
        gaps[i] = Callouts(t.paragraph, Label3[i]->font(), Label3[i]->contentsRect().width());
        Label3[i]->setCaption(gaps[i].text());
    }
    ui::Label** numbers[5] = {Label4, Label5, Label6, Label7, Label8};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 2; ++i) {
            ui::Label* l = designLabel(this, QStringLiteral("Label%1").arg(k + 4), i, 0, 0, 135, 255, true);
            l->setCaption(QString::number(k + 1));
            l->setTransparent(true);  // its box is taller than a line: opaque, it would clip the next one
            numbers[k][i] = l;
        }
    // Texts and fonts stay the same for the whole run: lay the paragraphs out once.
    static const std::array<std::array<QPoint, 5>, 2> places{gaps[0].numberPlaces(Label4[0]->font()),
                                                             gaps[1].numberPlaces(Label4[1]->font())};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 2; ++i)
            numbers[k][i]->move(ui::px(ParagraphLeft) + places[i][k].x(),
                                ui::px(ParagraphTop) + places[i][k].y());
    Command1 = new ui::CommandButton(this, "Command1", "OK", 4560, 7320, 1215, 495);
    Command1->setDesignFont("MS Sans Serif", 9.75, true);
    connect(Command1, &ui::CommandButton::Click, this, &Schema::Command1_Click);
}

void Schema::Form_Load() {
    const std::uint8_t series = m_.win.Sch_Ser;
    if (series == 0 || series == 1) showSeries(series);
}

void Schema::showSeries(int i) {
    (i == 0 ? Image1 : Image2)->setVisible(true);
    setCaption(texts()[i].caption);
    for (ui::Label** l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8})
        l[i]->setVisible(true);
}

void Schema::Command1_Click() { Unload(); }

}  // namespace info
