#include "theme/KyTheme.h"

namespace Theme::Sheet {

QString countdown()
{
    return sheet(u"#wdBack{background: @Panel;border-radius: %1px;}\n"
                 u"#lbTitle{font-size: 40px;color: @Text;}\n"
                 u"#lbTime{font-size: 50px;color: @Text;}\n"
                 u"#lbTip{font-size: 20px;color: @TextDim;}\n"
                 u"QPushButton{background: @Action;border-radius: %1px;font-size: 20px;color: @Text;"
                 u"padding-left:10px;padding-right:10px;border:none;}\n"
                 u"QPushButton::pressed{background: @AccentPressed;}")
        .arg(Radius);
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
    return sheet(u"QPushButton{background: @Panel;border: none;border-radius: %1px;color: @Text;"
                 u"font-size: 20px;padding: 0px;}\nQPushButton:pressed{background: @PanelPressed;}")
        .arg(Radius);
}

QString updateInfo()
{
    return sheet(
        u"#wdBack{border-radius: 8px;border: 1px solid @PanelBorder;background: @Panel;}\n"
        u"#pbCancel{background: @Field;border-radius: 4px;font-size: 20px;color: @Text;border:none;}\n"
        u"#pbCancel:pressed{background: @FieldPressed;}\n#pbCancel:disabled{color: @TextDisabled;}\n"
        u"#pbOk{background: @Action;border-radius: 4px;font-size: 20px;color: @Text;border:none;}\n"
        u"#pbOk:pressed{background: @AccentPressed;}\n"
        u"#textEdit{border-radius: 4px;background: @Field;color: @Text;font-size: 14px;padding: 10px;border:none;}\n"
        u"#lbTip1,#lbTip2{color: @Text;font-size: 28px;font-weight: 500;}\n"
        u"#lbTip3,#lbCount,#lbProgressTip{color: @TextSoft;font-size: 14px;}\n"
        u"#lbProgress{color: @Text;font-size: 14px;font-weight: 600;}\n"
        u"#progressBar{background: @TrackEmpty;border: none;border-radius: 4px;min-height: 8px;max-height: 8px;}\n"
        u"#progressBar::chunk{background: @ProgressFill;border-radius: 4px;}\n"
        u"#pbClose{background:transparent;border:none;color:@Action;font-size: 16px;padding:0px;}");
}

QString updateProgress()
{
    return sheet(u"#wdBack{background: @Field;border-radius: 4px;}\n"
                 u"QLabel{font-weight: 400;font-size: 20px;color:@Text;}\n"
                 u"#pbClose{background: @Action;color:@Text;border-radius:4px;border:none;}\n"
                 u"#pbClose:pressed{background:@FieldPressed;}\n"
                 u"#progressBar{background: @TrackEmpty;border: none;border-radius: 4px;max-height: 8px;}\n"
                 u"#progressBar::chunk{background: @ProgressFill;border-radius: 4px;}");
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
