/*
 * Shows a month with course counts in a table view that paints its days through a delegate instead
 * of using one widget per day. The calendar owns 42 plain cells; the model reads them through
 * borrowed pointers and the delegate draws what the model's roles return. A press travels from the
 * delegate's editorEvent to slotMouseClickDay and selectCell, and comes back through
 * setCurrentDateTime, which refills the cells, resets the model and emits sigClicked. Month steps
 * and newly loaded courses use the same refill.
 */
#include "KyRemoteCalendar.h"

#include "KyRemoteCalendarForm.h"
#include "theme/KyTheme.h"

#include <QDate>
#include <QDebug>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableView>

KyDayTableModel::KyDayTableModel(QObject *parent) : QAbstractTableModel(parent) { }

int KyDayTableModel::rowCount(const QModelIndex &) const
{
    return 6;
}

int KyDayTableModel::columnCount(const QModelIndex &) const
{
    return 7;
}

QVariant KyDayTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Cells lie row by row, so row 2, column 3 is cell 17. value() gives null beyond the list, so
    // the table stays blank until setItems has been called.
    const int position = index.row() * 7 + index.column();
    const CVqCalendarItemI *cell = m_items.value(position);
    if (!cell)
        return {};
    switch (role) {
    case DayRole:
        return cell->day;
    case ClassTotalRole:
        return cell->classTotal;
    case MonTypeRole:
        return cell->monType;
    case IndexRole:
        return cell->index;
    case SelectedRole:
        return cell->selected;
    case TodayRole:
        return cell->today;
    default:
        return {};
    }
}

QHash<int, QByteArray> KyDayTableModel::roleNames() const
{
    return {{DayRole, "day"}, {ClassTotalRole, "classTotal"}, {MonTypeRole, "monType"}, {IndexRole, "index"},
        {SelectedRole, "selected"}, {TodayRole, "today"}};
}

void KyDayTableModel::setItems(const QList<CVqCalendarItemI *> &items)
{
    // The calendar changes its cells in place, so the pointers are usually the same as before. The
    // reset runs even then, because it is what makes the view read the new contents.
    beginResetModel();
    if (items != m_items)
        m_items = items;
    endResetModel();
}

KyDayDelegate::KyDayDelegate(QObject *parent) : QStyledItemDelegate(parent) { }

QSize KyDayDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // The same 55 x 75 that initUI gives the columns and rows; change both together.
    return index.isValid() ? QSize(55, 75) : QSize(0, 0);
}

bool KyDayDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The delegate has to be created with the table view as its parent, otherwise no click is
    // handled.
    auto *view = qobject_cast<QTableView *>(parent());
    if (!index.isValid() || !view)
        return false;
    // Drop the hand first; it is set again below only if the pointer is over this cell's
    // rectangle.
    view->unsetCursor();
    const int cell = index.data(KyDayTableModel::IndexRole).toInt();
    const int monType = index.data(KyDayTableModel::MonTypeRole).toInt();
    bool result = false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
        || type == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (option.rect.contains(mouse->pos())) {
            result = true;
            if (type == QEvent::MouseButtonPress) {
                view->setCursor(Qt::PointingHandCursor);
                // With clicks disabled the press still counts as handled and shows the hand, but
                // no signal goes out. A double click is likewise handled without a signal of its
                // own.
                if (m_clickEnabled)
                    Q_EMIT sigMouseClick(cell, monType);
            } else if (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
                view->setCursor(Qt::PointingHandCursor);
            }
        }
    }
    QStyledItemDelegate::editorEvent(event, model, option, index);
    return result;
}

void KyDayDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPixelSize(18);
    const int day = index.data(KyDayTableModel::DayRole).toInt();
    const QString total = index.data(KyDayTableModel::ClassTotalRole).toString();
    const int monType = index.data(KyDayTableModel::MonTypeRole).toInt();
    const bool selected = index.data(KyDayTableModel::SelectedRole).toBool();
    const bool today = index.data(KyDayTableModel::TodayRole).toBool();
    const QRect &cell = option.rect;
    // A 40 px circle centred horizontally at the top of the cell: in a 55 px column it starts (55
    // - 40) / 2 = 7 px from the left.
    const QRect circle(cell.left() + (cell.width() - 40) / 2, cell.top(), 40, 40);
    const QString text = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    QPainterPath path;
    path.addEllipse(circle);
    painter->save();
    painter->setFont(font);
    // Selection is tested before today, so a selected today is drawn filled and without the ring.
    // Neither branch looks at the month type, because the fill sets both marks only on days of the
    // shown month.
    if (selected) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(path);
        painter->fillPath(path, Theme::color(Theme::Color::CalendarChosen));
        painter->setPen(Theme::color(Theme::Color::Text));
        painter->drawText(circle, Qt::AlignCenter, text);
    } else if (today) {
        painter->setRenderHint(QPainter::Antialiasing);
        // The 2 px pen runs along the circle's edge, so the clip cuts off its outer half and keeps
        // the ring within the 40 px.
        painter->setClipPath(path);
        painter->setPen(QPen(Theme::color(Theme::Color::CalendarChosen), 2));
        painter->drawEllipse(circle);
        painter->setPen(Theme::color(Theme::Color::Text));
        painter->drawText(circle, Qt::AlignCenter, text);
    } else {
        painter->setPen(monType == 0 ? Theme::color(Theme::Color::Text) : Theme::color(Theme::Color::RemoteTextGrey));
        painter->drawText(circle, Qt::AlignCenter, text);
    }
    // This also removes the circle's clip, which would otherwise hide the count drawn below it.
    painter->restore();
    if (total.toInt() > 0) {
        painter->save();
        // A language's word for the classes may be wider than the cell: the type shrinks to fit.
        const QString count = tr("%1节").arg(total);
        // In a 55 px column the text may take 51 px. The size falls from 18 px one step at a time
        // and stops at 12, even if the text is still too wide.
        while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(count) > cell.width() - 4)
            font.setPixelSize(font.pixelSize() - 1);
        painter->setFont(font);
        painter->setPen(Theme::color(Theme::Color::Text));
        painter->drawText(QRect(cell.left(), cell.top() + 49, cell.width(), 25), Qt::AlignCenter, count);
        painter->restore();
    }
}

KyRemoteCalendar::KyRemoteCalendar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KyRemoteCalendar"));
    setWindowTitle(tr("Form"));
    // The form comes first: the styling needs its widgets, and initUI puts the table into its
    // gridLayoutDays. The cells must exist before the first fill.
    setupRemoteCalendarForm(this, ui, {tr("日"), tr("一"), tr("二"), tr("三"), tr("四"), tr("五"), tr("六")}, {});
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_TranslucentBackground);
    applyRemoteCalendarStyle(ui);
    creatCalendarItems();
    initUI();
    initCalendarProperty();
    const QDate today = QDate::currentDate();
    // The signal this emits reaches no outside listener, since nobody can connect before the
    // constructor returns. An owner that needs the initial date has to ask for it separately.
    setCurrentDateTime(today.year(), today.month(), today.day(), true);
    connect(ui.btn_LastMonth, &QPushButton::pressed, this, &KyRemoteCalendar::onLastMonthClicked);
    connect(ui.btn_NextMonth, &QPushButton::pressed, this, &KyRemoteCalendar::onNextMonthClicked);
    connect(ui.btn_LastYear, &QPushButton::pressed, this, &KyRemoteCalendar::slotBtnLastYear);
    connect(ui.btn_NextYear, &QPushButton::pressed, this, &KyRemoteCalendar::slotBtnNextYear);
    connect(&m_clickTimer, &QTimer::timeout, this, &KyRemoteCalendar::slotTimerCanClick);
    setMinimumSize(475, 630);
}

KyRemoteCalendar::~KyRemoteCalendar() = default;

void KyRemoteCalendar::creatCalendarItems()
{
    for (int i = 0; i < 42; ++i) {
        // m_cells owns the cells and items only borrows them. Growing the vector moves the
        // unique_ptrs but not the cells, so the raw pointers stay valid.
        m_cells.push_back(std::make_unique<CVqCalendarItemI>());
        items.append(m_cells.back().get());
    }
}

void KyRemoteCalendar::initUI()
{
    m_view = new QTableView(this);
    m_view->setStyleSheet(QStringLiteral("border:0px;background:transparent;"));
    m_model = new KyDayTableModel(this);
    // The view as parent is what editorEvent relies on to find it. It also owns the delegate, as
    // setItemDelegate does not take ownership.
    m_delegate = new KyDayDelegate(m_view);
    ui.gridLayoutDays->addWidget(m_view);
    connect(m_delegate, &KyDayDelegate::sigMouseClick, this, &KyRemoteCalendar::slotMouseClickDay);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->setShowGrid(false);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // Lets moves without a pressed button reach the delegate, which sets the hand cursor on them.
    m_view->setMouseTracking(true);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    // Sizes can be set only after setModel, because the headers have no sections before that.
    for (int c = 0; c < 7; ++c)
        m_view->setColumnWidth(c, 55);
    for (int r = 0; r < 6; ++r)
        m_view->setRowHeight(r, 75);
}

void KyRemoteCalendar::setCurrentDateTime(int y, int m, int d, const bool &notify)
{
    // The marks and counts of the previous month are cleared first, since the steps below only
    // write where something applies.
    initCalendarProperty();
    initCleanCourseDate();
    CVqCalendarI::setCurrentDateTime(y, m, d, notify);
    const QList<CellDate> cells = cellDates(y, m);
    // Runs over all 42 cells, so the visible days of the neighbouring months get their counts too.
    for (int i = 0; i < cells.size(); ++i)
        setDayHaveCourse(i, cells.at(i).date.year(), cells.at(i).date.month(), cells.at(i).date.day());
    if (m_model)
        m_model->setItems(items);
    // The month's title as each language writes it ("2024年3月", "March 2024").
    ui.lab_YearMonthHint->setText(QLocale().toString(QDate(y, m, 1), tr("yyyy年M月")));
    // A month's name is longer than its number: the title takes its width from the spacers around.
    ui.lab_YearMonthHint->setMinimumWidth(qMax(80, ui.lab_YearMonthHint->sizeHint().width()));
    if (notify)
        Q_EMIT sigClicked(QDate(y, m, d), m_courseType);
}

void KyRemoteCalendar::loadCourseDate(const QList<CalendarClassStruct> &courses)
{
    m_courses = courses;
    // Redraws the same month and selected day. With notify false no sigClicked goes out, so a
    // listener that loads courses on that signal is not set off again.
    setCurrentDateTime(year, month, day, false);
}

void KyRemoteCalendar::initCleanCourseDate()
{
    for (CVqCalendarItemI *cell : items)
        if (cell)
            cell->setClassTotal(0);
}

void KyRemoteCalendar::setDayHaveCourse(int index, int y, int m, int d)
{
    for (const CalendarClassStruct &course : m_courses) {
        // The first entry for a date wins and later ones are not added up: entries of 2 and 3 for
        // one day show 2. Without an entry the cell keeps the 0 from initCleanCourseDate.
        if (course.year == y && course.month == m && course.day == d) {
            if (CVqCalendarItemI *cell = items.value(index))
                cell->setClassTotal(course.classTotal);
            return;
        }
    }
}

void KyRemoteCalendar::slotEmitSigClicked(const QDate &date, int courseType)
{
    Q_EMIT sigClicked(date, courseType);
}

void KyRemoteCalendar::slotMouseClickDay(int nIndex, int nMonth)
{
    qDebug() << "///slotMouseClickDay" << m_clickTimer.isActive();
    if (m_clickTimer.isActive())
        return;
    // Both guards go up before selectCell, because that emits sigClicked directly and listeners
    // run inside this call. The month buttons do not pass through here and are not held back.
    m_delegate->setClickEnabled(false);
    m_clickTimer.start(300);
    m_courseType = 0;
    selectCell(nIndex, nMonth);
}

void KyRemoteCalendar::slotTimerCanClick()
{
    m_delegate->setClickEnabled(true);
    // The timer repeats by default. If it kept running, isActive() would stay true and
    // slotMouseClickDay would refuse every later click.
    m_clickTimer.stop();
    qDebug() << "///slotTimerCanClick";
}
