#include "About.h"

#include <QFontMetrics>
#include <QPixmap>

#include "MarbleTexture.h"
#include "Module1.h"
#include "MyMind.h"
#include "RivetHead.h"

namespace info {

namespace {

constexpr std::uint32_t Light = 0x00E0E0E0, Dark = 0x00404040, Yellow = 0x0000FFFF;

std::function<QDate()>& todaySource() {
    static std::function<QDate()> source;
    return source;
}

QDate today() { return todaySource() ? todaySource()() : QDate::currentDate(); }

// Purpose and configuration: two headed sections, headings centred by blanks,
// items indented behind a dash with their values lined up by blanks. The
// blanks are counted for the box's font (Liberation Sans 11 px, a blank 3 px
// wide, the text area 425 px across). The figures are what a Debian 12
// desktop on a 64-bit PC needs, from its installation guide.
const QString& information() {
    static const QString text = QStringLiteral(
        "                                                           Назначение\n"
        "Программа предназначена для использования в учебном процессе, в том\n"
        "числе при дистанционном обучении, при изучении прикладных электро-\n"
        "технических дисциплин студентами широкого круга специальностей.\n"
        "\n"
        "                                               Сведения о конфигурации\n"
        "Для эффективной работы с программой необходима конфигурация\n"
        "персонального компьютера не ниже следующей:\n"
        "      -  процессор                 x86-64, 1 ГГц\n"
        "      -  память                       1 Гб  ОЗУ\n"
        "\n"
        "Операционная система:\n"
        "      -  Linux с графическим рабочим столом и Qt 6 (Debian 12)\n"
        "\n"
        "Настройки операционной системы:\n"
        "      -  Рабочий стол:           не менее 800 на 600 точек\n"
        "      -  Цветовая палитра:   не менее 256 цветов\n"
        "      -  Размер шрифта:       Мелкий шрифт\n");
    return text;
}

ui::Label* panelCredit(ui::Form* f, const QString& name, int left, int top, int width, int height,
                       double points, bool bold, const QString& text) {
    auto* l = new ui::Label(f, name, left, top, width, height);
    l->setForeColor(Yellow);
    l->setTransparent(true);
    l->setAlignment(ui::Align::Center);
    l->setDesignFont("MS Sans Serif", points, bold);
    l->setCaption(text);
    return l;
}

ui::Label* plain(ui::Form* f, const QString& name, int left, int top, int width, int height,
                 const QString& text, bool bold = false) {
    auto* l = new ui::Label(f, name, left, top, width, height);
    l->setDesignFont("MS Sans Serif", 8.25, bold);
    // On the window's own colour, so nothing changes but that the underlines
    // along the labels' top edges show whole.
    l->setTransparent(true);
    l->setCaption(text);
    return l;
}

// The underline of a label's first word, from the label's left edge. It takes
// its length from the font the label is shown in: the installed face is wider
// or narrower than the one the window was designed in.
ui::Line* underline(ui::Form* f, const QString& name, const ui::Label* l, int y) {
    const QString word = l->caption().section(QLatin1Char(' '), 0, 0);
    const int x1 = l->x() * ui::TwipsPerPixel;
    const int x2 = x1 + QFontMetrics(l->font()).horizontalAdvance(word) * ui::TwipsPerPixel;
    return new ui::Line(f, name, x1, y, x2, y);
}

}  // namespace

void About::setToday(std::function<QDate()> today) { todaySource() = std::move(today); }

About::About(kv::Module1& m) : ui::Form("About", ui::Border::FixedToolWindow), m_(m) {
    setCaption(QStringLiteral("О программе..."));
    setClientTwips(1770, 690, 8430, 7815);

    Image1 = new ui::Image(this, "Image1", 120, 120, 8175, 2175);
    Image1->setStretch(true);
    Image1->setPicture(assets::marbleTexture());
    Line11 = new ui::Line(this, "Line11", 120, 120, 8280, 120, Light);
    Line9 = new ui::Line(this, "Line9", 120, 120, 120, 2280, Light);
    Line10 = new ui::Line(this, "Line10", 8280, 120, 8280, 2280, Dark);
    Line8 = new ui::Line(this, "Line8", 120, 2280, 8280, 2280, Dark);
    const QPoint corners[4] = {{240, 240}, {240, 2040}, {8040, 2040}, {8040, 240}};  // by index
    for (int i : {0, 3, 1, 2}) {
        Image2[i] = new ui::Image(this, "Image2", corners[i].x(), corners[i].y(), 105, 105, i);
        Image2[i]->setPicture(assets::rivetHead());
    }
    Label3 = panelCredit(this, "Label3", 600, 240, 7215, 615, 9.75, true,
                         QStringLiteral("Учебный программный комплекс «Кварилон»\n"
                                        "для лабораторного практикума по электротехнике"));
    Label10 = panelCredit(this, "Label10", 120, 840, 8175, 375, 9.75, true,
                          QStringLiteral("Лабораторные работы без лабораторного оборудования"));
    Label14 = panelCredit(this, "Label14", 120, 1200, 8175, 495, 18, false,
                          QStringLiteral("Виртуальный лабораторный стенд"));
    Label15 =
        panelCredit(this, "Label15", 1080, 1800, 6255, 375, 13.5, false, QStringLiteral("(ВЛС «Кварилон»)"));
    Label11 = new ui::Label(this, "Label11", 1440, 2520, 5775, 255);
    Label11->setDesignFont("MS Sans Serif", 9.75, true);
    Label11->setAlignment(ui::Align::Center);
    Label11->setCaption(QStringLiteral("Кварилон"));
    Line5 = new ui::Line(this, "Line5", 1920, 2760, 6720, 2760);
    Label12 = new ui::Label(this, "Label12", 1320, 2880, 5895, 495);
    Label12->setDesignFont("MS Sans Serif", 9.75, true, true);
    Label12->setAlignment(ui::Align::Center);
    Label12->setCaption(QStringLiteral("   Исследование характеристик ЛАНС"));
    Line1 = new ui::Line(this, "Line1", 720, 3480, 7680, 3480);
    Label1 = plain(this, "Label1", 960, 3600, 5775, 255,
                   QStringLiteral("Исполнитель:  студент учебной группы"), true);
    Line2 = underline(this, "Line2", Label1, 3840);
    Label2 = plain(this, "Label2", 1320, 3840, 3975, 255, QStringLiteral("разработчик программы «Кварилон»"));
    Label7 = plain(this, "Label7", 960, 4080, 1815, 255, QStringLiteral("Руководители:"), true);
    Line3 = underline(this, "Line3", Label7, 4320);
    Label8 =
        plain(this, "Label8", 1320, 4320, 6255, 255,
              QStringLiteral("преподаватель кафедры, кандидат технических наук, — руководитель проекта"));
    Label9 = plain(this, "Label9", 1320, 4560, 6255, 255,
                   QStringLiteral("преподаватель кафедры, кандидат технических наук, — консультант"));
    Line12 = new ui::Line(this, "Line12", 720, 4920, 7680, 4920);
    Text1 = new ui::MultiTextBox(this, "Text1", 840, 5160, 6735, 1455);
    Text1->setLocked(true);
    Text1->setBackColor(0x00C0C0C0);
    Text1->setForeColor(0x00000000);
    Text1->setText(information());
    Line4 = new ui::Line(this, "Line4", 720, 6840, 7680, 6840);
    Command1 = new ui::CommandButton(this, "Command1", "OK", 3600, 6960, 1215, 375);
    Command1->setDesignFont("MS Sans Serif", 12, true);
    Line6 = new ui::Line(this, "Line6", 1080, 7560, 3000, 7560);
    Line7 = new ui::Line(this, "Line7", 5400, 7560, 7320, 7560);
    Label13 = plain(this, "Label13", 3120, 7440, 2295, 255, QStringLiteral("Проект «Кварилон», 2026"));
    Timer1 = new ui::Timer(this, "Timer1", 15000, true);

    connect(Label2, &ui::Label::DblClick, this, &About::Label2_DblClick);
    connect(Command1, &ui::CommandButton::Click, this, &About::Command1_Click);
    connect(Timer1, &ui::Timer::Tick, this, &About::Timer1_Timer);
}

void About::Form_Load() {
    m_.MM_Clicks = 0;
    m_.MM_Date = today().year() > 2000 ? kv::True : kv::False;
}

void About::Label2_DblClick() {
    // The count stops at the top of its byte, so that no later double-click of
    // this showing comes round to 7 again.
    if (m_.MM_Clicks < 255) ++m_.MM_Clicks;
    if (m_.MM_Clicks == 7 && m_.MM_Date != 0 && m_.MM_Allow != 0) ui::Form::show<MyMind>(m_, this);
}

void About::Timer1_Timer() { m_.MM_Allow = kv::True; }

void About::Command1_Click() { Unload(); }

}  // namespace info
