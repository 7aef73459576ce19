#pragma once

#include "KyCalendarParts.h"

// The dark course calendars' form, shared by the table calendar and the widget-cell one.
struct KyRemoteCalendarFormOptions
{
    QSize size{475, 630};
    int columnSpacing = 32;
    int columnMargin = 4;
    int weekHeight = 40;
    int weekBottomMargin = 10;
    QString placeholder = QStringLiteral("2016年12月");
    bool centredDays = false;
    bool buttonOutline = true;
};

void setupRemoteCalendarForm(QWidget *calendar, KyCalendarFrame &ui, const std::array<QString, 7> &weekNames,
    const KyRemoteCalendarFormOptions &options);
// The overrides both constructors apply after the form.
void applyRemoteCalendarStyle(KyCalendarFrame &ui);
