#include "theme/KyTheme.h"

namespace Theme::Sheet {

QString countdown()
{
    return QStringLiteral("#wdBack{background: %1;border-radius: %2px;}\n"
                          "#lbTitle{font-size: 40px;color: %3;}\n"
                          "#lbTime{font-size: 50px;color: %3;}\n"
                          "#lbTip{font-size: 20px;color: %4;}\n"
                          "QPushButton{background: %5;border-radius: %2px;font-size: 20px;color: %3;"
                          "padding-left:10px;padding-right:10px;border:none;}\n"
                          "QPushButton::pressed{background: %6;}")
        .arg(QLatin1String(Color::Panel))
        .arg(Radius)
        .arg(QLatin1String(Color::Text), QLatin1String(Color::TextDim), QLatin1String(Color::Action),
            QLatin1String(Color::AccentPressed));
}

QString toast(const QString &background, const QString &color, double fontPx)
{
    return QStringLiteral("background-color:%1;color:%2;border-radius:%3px;font-size:%4px;")
        .arg(background, color)
        .arg(Radius)
        .arg(sheetPx(fontPx));
}

QString tipButton()
{
    return QStringLiteral("QPushButton{background: %3;border: none;border-radius: %1px;color: %2;"
                          "font-size: 20px;padding: 0px;}\nQPushButton:pressed{background: #1F1F1F;}")
        .arg(Radius)
        .arg(QLatin1String(Color::Text), QLatin1String(Color::Panel));
}

QString updateInfo()
{
    return QStringLiteral(
        "#wdBack{border-radius: 8px;border: 1px solid %1;background: %2;}\n"
        "#pbCancel{background: %3;border-radius: 4px;font-size: 20px;color: %4;border:none;}\n"
        "#pbCancel:pressed{background: %5;}\n#pbCancel:disabled{color: %6;}\n"
        "#pbOk{background: %7;border-radius: 4px;font-size: 20px;color: %4;border:none;}\n"
        "#pbOk:pressed{background: %8;}\n"
        "#textEdit{border-radius: 4px;background: %3;color: %4;font-size: 14px;padding: 10px;border:none;}\n"
        "#lbTip1,#lbTip2{color: %4;font-size: 28px;font-weight: 500;}\n"
        "#lbTip3,#lbCount,#lbProgressTip{color: %9;font-size: 14px;}\n"
        "#lbProgress{color: %4;font-size: 14px;font-weight: 600;}\n"
        "#progressBar{background: #1A2A60;border: none;border-radius: 4px;min-height: 8px;max-height: 8px;}\n"
        "#progressBar::chunk{background: #2070F6;border-radius: 4px;}\n"
        "#pbClose{background:transparent;border:none;color:%7;font-size: 16px;padding:0px;}")
        .arg(QLatin1String(Color::PanelBorder), QLatin1String(Color::Panel), QLatin1String(Color::Field),
            QLatin1String(Color::Text), QLatin1String(Color::FieldPressed), QLatin1String(Color::TextDisabled),
            QLatin1String(Color::Action), QLatin1String(Color::AccentPressed), QLatin1String(Color::TextSoft));
}

QString updateProgress()
{
    return QStringLiteral("#wdBack{background: %1;border-radius: 4px;}\n"
                          "QLabel{font-weight: 400;font-size: 20px;color:%2;}\n"
                          "#pbClose{background: %3;color:%2;border-radius:4px;border:none;}\n"
                          "#pbClose:pressed{background:%4;}\n"
                          "#progressBar{background: #1A2A60;border: none;border-radius: 4px;max-height: 8px;}\n"
                          "#progressBar::chunk{background: #2070F6;border-radius: 4px;}")
        .arg(QLatin1String(Color::Field), QLatin1String(Color::Text), QLatin1String(Color::Action),
            QLatin1String(Color::FieldPressed));
}

QString scrollBars()
{
    return QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:8px;margin:0px;border:none;}\n"
        "QScrollBar:horizontal{background:transparent;height:8px;margin:0px;border:none;}\n"
        "QScrollBar::handle:vertical{background:%1;border-radius:4px;min-height:60px;}\n"
        "QScrollBar::handle:horizontal{background:%1;border-radius:4px;min-width:60px;}\n"
        "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;background:transparent;}\n"
        "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}\n"
        "QAbstractScrollArea::corner{background:transparent;border:none;}")
        .arg(QLatin1String(Color::BarOff));
}

QString filePicker()
{
    return QStringLiteral(
        "QFileDialog{background:%1;border:1px solid %2;border-radius:%3px;}\n"
        "QFileDialog QLabel{color:%4;font-size:20px;background:transparent;}\n"
        "QFileDialog #filePickerTitle{font-size:24px;font-weight:500;}\n"
        "QFileDialog QLineEdit,QFileDialog QComboBox{background:%5;color:%4;border:none;border-radius:%3px;"
        "min-height:56px;padding:0px 16px;font-size:20px;selection-background-color:%6;}\n"
        "QFileDialog QComboBox::drop-down{border:none;width:40px;}\n"
        "QFileDialog QComboBox QAbstractItemView{background:%5;color:%4;border:none;"
        "selection-background-color:%6;}\n"
        "QFileDialog QPushButton{background:%5;color:%4;border:none;border-radius:%3px;min-height:60px;"
        "min-width:180px;padding:0px 20px;font-size:20px;}\n"
        "QFileDialog QPushButton:pressed{background:%7;}\n"
        "QFileDialog QPushButton:default{background:%6;}\n"
        "QFileDialog QPushButton:default:pressed{background:%8;}\n"
        "QFileDialog QPushButton:disabled{background:%9;color:%10;}\n"
        "QFileDialog QToolButton{background:%5;border:none;border-radius:%3px;min-width:56px;min-height:56px;}\n"
        "QFileDialog QToolButton:pressed,QFileDialog QToolButton:checked{background:%6;}\n"
        "QFileDialog QAbstractItemView{background:%11;color:%4;border:none;outline:0px;font-size:20px;"
        "selection-background-color:%6;selection-color:%4;}\n"
        "QFileDialog QAbstractItemView::item{min-height:56px;}\n"
        "QFileDialog QHeaderView{background:%5;border:none;}\n"
        "QFileDialog QHeaderView::section{background:%5;color:%4;border:none;padding:8px 12px;font-size:18px;}\n"
        "QFileDialog QSplitter::handle{background:%1;width:10px;}\n"
        "QFileDialog QMenu{background:%5;color:%4;font-size:20px;border:1px solid %2;}\n"
        "QFileDialog QMenu::item{padding:14px 30px;}\n"
        "QFileDialog QMenu::item:selected{background:%6;}")
        .arg(QLatin1String(Color::Panel), QLatin1String(Color::PanelBorder))
        .arg(Radius)
        .arg(QLatin1String(Color::Text), QLatin1String(Color::Field), QLatin1String(Color::Accent),
            QLatin1String(Color::FieldPressed), QLatin1String(Color::AccentPressed),
            QLatin1String(Color::FieldDisabled), QLatin1String(Color::TextDisabled))
        .arg(QLatin1String(Color::Window));
}

} // namespace Theme::Sheet
