/*
 * Shows a path as a row of tappable segments and shortens it when the user picks one or steps up.
 * The model splits and measures the path; the size list it emits tells the delegate from which row
 * on the trail fits, and sets whether the level-up button is enabled. A tap and that button both
 * end in StringListModel::indexChanged(), which cuts the list and then emits pathChanged(),
 * relayed by the widget. setPath() itself emits no pathChanged(), so a listener may answer that
 * signal with setPath() without looping.
 */
#include "pager/BreadcrumbsWidget.h"
#include "theme/KyElide.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace {
// announceSizes() measures with this font and paint() draws with it; if the two differed, the
// reserved widths would no longer match the text.
QFont segmentFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(18);
    return f;
}
} // namespace

int StringListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_segments.size());
}

QVariant StringListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_segments.size())
        return {};
    return m_segments.at(index.row());
}

void StringListModel::setPath(const QString &path)
{
    beginResetModel();
    // With '/' as separator, "/a/b" becomes "", "a", "b". The empty first part matters: it puts
    // the leading separator back when indexChanged() joins the segments.
    m_segments = QDir::toNativeSeparators(path).split(QDir::separator());
    endResetModel();
    announceSizes();
}

void StringListModel::announceSizes()
{
    const QFontMetrics fm(segmentFont());
    QList<QSize> sizes;
    for (int i = 0; i < m_segments.size(); ++i) {
        QSize s = fm.size(Qt::TextSingleLine, m_segments.at(i));
        // Each segment but the last needs room for the " / " that paint() appends; one line height
        // is added for it, so a 50 by 22 text gets a width of 72.
        if (i + 1 < m_segments.size())
            s.rwidth() += s.height();
        sizes.append(s);
    }
    Q_EMIT sizeHintChanged(sizes);
}

void StringListModel::indexChanged(int index)
{
    // The level-up button passes rowCount() - 2, which is negative when fewer than two segments
    // are left; there is no parent to go to, so nothing is cut or emitted.
    if (index < 0)
        return;
    beginResetModel();
    m_segments = m_segments.mid(0, index + 1);
    endResetModel();
    announceSizes();
    QString path;
    for (const QString &segment : qAsConst(m_segments))
        path += segment + QDir::separator();
    Q_EMIT pathChanged(path);
}

PathItemDelegate::PathItemDelegate(QListView *view, QObject *parent) : QAbstractItemDelegate(parent), m_view(view) { }

void PathItemDelegate::onSizeHintChanged(QList<QSize> lsSize)
{
    m_sizes = lsSize;
    const int width = m_view->width();
    int sum = 0;
    m_firstFitted = 0;
    // Adds up widths from the last segment backwards, so the deepest folders stay in view. With a
    // width of 300 and segments of 120, 100, 90 and 80, the sum reaches 270, the 120 no longer
    // fits, and m_firstFitted becomes 1.
    for (int i = int(m_sizes.size()) - 1; i >= 0; --i) {
        if (sum + m_sizes.at(i).width() > width) {
            m_firstFitted = i + 1;
            break;
        }
        sum += m_sizes.at(i).width();
    }
    qDebug() << "PathItemDelegate fitted from" << m_firstFitted << "in" << width << m_sizes;
}

QSize PathItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // The sizes arrive after the model's reset has ended, so a row can be asked about before its
    // size is known; it then gets a default QSize, as the collapsed rows do.
    if (index.row() < m_firstFitted || index.row() >= m_sizes.size())
        return {};
    return m_sizes.at(index.row());
}

void PathItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    // A folder's name comes from the appliance: only a bounded part of it is laid out.
    QString text = KyElide::bounded(index.data().toString());
    if (index.row() + 1 < index.model()->rowCount())
        text += QStringLiteral(" / ");
    painter->setPen(QPen(Theme::color(Theme::Color::Text), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(segmentFont());
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

bool PathItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    Q_EMIT itemClicked(index.row());
    return true;
}

BreadcrumbsWidget::BreadcrumbsWidget(QWidget *parent)
    : QWidget(parent),
      m_levelUp(new QPushButton(tr("levelup"), this)),
      m_view(new QListView(this)),
      m_model(new StringListModel(this)),
      m_delegate(new PathItemDelegate(m_view, this))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Theme::sheet(QStringLiteral("background:@Field")));
    m_levelUp->setObjectName(QStringLiteral("levelUpBtn"));
    // At least the designed width; a longer caption ("Livello superiore") widens the button
    // instead of losing its start. The sheet gives the icon, the padding and the type, which
    // the size hint does not count.
    QFont caption = QApplication::font();
    caption.setPixelSize(20);
    const int captionWidth = QFontMetrics(caption).horizontalAdvance(m_levelUp->text());
    m_levelUp->setFixedHeight(64);
    // Side paddings of 20, the icon and a gap of 4 are added to the caption: a 16 pixel icon and a
    // 100 pixel caption give 160, while a 60 pixel caption stays at 130.
    m_levelUp->setFixedWidth(qMax(130, 20 + m_levelUp->iconSize().width() + 4 + captionWidth + 20));
    m_levelUp->setFocusPolicy(Qt::NoFocus);
    m_levelUp->setStyleSheet(Theme::sheet(QStringLiteral(
        "QPushButton{border-top-left-radius:4px;border:none;font-size:20px;;color:@Text;icon:url(:/icon/res/"
        "back.svg);"
        "text-align: right;padding-right:20px;padding-left:20px;outline:none;}QPushButton:pressed{background:@Action;}"
        "QPushButton:disabled{icon:url(:/icon/res/backDisabled.svg);color:@TextDim;}")));
    m_view->setFlow(QListView::LeftToRight);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_levelUp);
    layout->addWidget(m_view, 1);
    layout->addSpacerItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    connect(m_model, &StringListModel::pathChanged, this, &BreadcrumbsWidget::pathChanged);
    connect(m_delegate, &PathItemDelegate::itemClicked, m_model, &StringListModel::indexChanged);
    connect(m_model, &StringListModel::sizeHintChanged, this, [this](const QList<QSize> &sizes) {
        m_delegate->onSizeHintChanged(sizes);
        qDebug() << "BreadcrumbsWidget sizes" << sizes;
        // m_minLevel is read only here, so setMinLevel() takes effect with the next path, not at
        // once.
        m_levelUp->setEnabled(sizes.size() != m_minLevel);
    });
    connect(m_levelUp, &QPushButton::clicked, this, [this] { m_model->indexChanged(m_model->rowCount() - 2); });
}

void BreadcrumbsWidget::setPath(const QString &path, bool showTrail)
{
    m_view->setVisible(showTrail);
    // Counted up before the visibility check, so a path applied at once also outdates one still
    // waiting in the timer.
    const quint64 generation = ++m_pathGeneration;
    // The delegate fits the trail to the view's width at the moment the sizes arrive, and a widget
    // not yet shown may not have its final width; hence the delay in that case.
    if (isVisible()) {
        m_model->setPath(path);
        return;
    }
    // A path set meanwhile (the bar was shown and the user went on) wins over this one.
    QTimer::singleShot(200, m_model, [this, generation, path] {
        if (generation == m_pathGeneration)
            m_model->setPath(path);
    });
}

void BreadcrumbsWidget::setMinLevel(int level)
{
    m_minLevel = level;
}
