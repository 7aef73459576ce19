#include "KyTestAudit.h"
#include "KyTestSupport.h"

#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Words that only its own painting puts on the screen.
class Painted : public QWidget
{
public:
    explicit Painted(const QString &text) : m_text(text) { setMinimumSize(200, 30); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawText(rect(), Qt::AlignLeft, m_text); }

private:
    QString m_text;
};

template<typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QSet<QString> found()
{
    QSet<QString> out;
    for (const QJsonValue &v : KyTestAudit::findings()) {
        const QJsonObject f = v.toObject();
        out << f.value("check").toString() + ' ' + f.value("path").toString();
    }
    return out;
}
} // namespace

class TestKyTestAudit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findsWhatACustomerWouldSee();
};

// One screen of each kind of finding beside its finished twin: only the unfinished are named.
void TestKyTestAudit::findsWhatACustomerWouldSee()
{
    QWidget styled;
    styled.setObjectName("styled");
    styled.setWindowFlags(Qt::FramelessWindowHint);
    styled.setStyleSheet("QWidget{font-size:16px;color:white;background:#222;}"
                         "#fitted{background:#333;}QPushButton{border:none;}");
    auto *column = new QVBoxLayout(&styled);
    auto *cut = named(new QLabel("A caption far too long for its box"), "cut");
    cut->setFixedWidth(60);
    column->addWidget(cut);
    column->addWidget(named(new QLabel("Fits"), "fits"));
    auto *wrapped = named(new QLabel("A caption far too long for one line"), "wrapped");
    wrapped->setWordWrap(true);
    wrapped->setFixedWidth(120);
    column->addWidget(wrapped);
    auto *button = named(new QPushButton("Seleziona tutto"), "cutButton");
    button->setFixedWidth(50);
    column->addWidget(button);
    column->addWidget(named(new QPushButton("OK"), "fitted"));
    // Its sheet puts a picture before the words, which icon() does not know: the words alone
    // fit the tab, the picture pushes them past its edge. The twin has room for both.
    QTemporaryDir dir;
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(dir.filePath("tab.png")));
    const QString tabSheet
        = QStringLiteral("QPushButton{icon:url(%1);padding-left:16px;}").arg(dir.filePath("tab.png"));
    for (const auto &[name, roomPx] : {std::pair{"sheetIconTab", 8}, std::pair{"sheetIconTabFits", 48}}) {
        auto *tab = named(new QPushButton("Local files"), name);
        tab->setStyleSheet(tabSheet);
        tab->setIconSize(QSize(24, 24));
        column->addWidget(tab);
        // Measured in the window's type, which it takes once it is in there.
        tab->ensurePolished();
        tab->setFixedWidth(16 + tab->fontMetrics().horizontalAdvance(tab->text()) + roomPx);
    }
    column->addWidget(named(new Painted(QStringLiteral("录播中控")), "chinese"));
    column->addWidget(named(new Painted("English"), "english"));
    // A sheet for every widget leaves a scroll bar to the platform; one for scroll bars does not.
    auto *nativeBar = named(new QScrollBar(Qt::Horizontal), "nativeBar");
    column->addWidget(nativeBar);
    auto *bar = named(new QScrollBar(Qt::Horizontal), "styledBar");
    bar->setStyleSheet("QScrollBar{background:#333;height:8px;}");
    column->addWidget(bar);
    // Two parts of 100 px each: a row of 120 lays them over each other, one of 220 does not.
    // A stack narrower than its hidden page is not squeezed while its shown page fits.
    for (const auto &[name, widthPx] : {std::pair{"squeezedRow", 120}, std::pair{"roomyRow", 220}}) {
        auto *row = named(new QWidget, name);
        auto *parts = new QHBoxLayout(row);
        parts->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            auto *part = new QWidget;
            part->setFixedSize(100, 20);
            parts->addWidget(part);
        }
        row->setFixedWidth(widthPx);
        column->addWidget(row);
    }
    // Filled too, with the colour the window's sheet gives every widget.
    auto *filledStyled = named(new QWidget, "filledStyled");
    filledStyled->setAutoFillBackground(true);
    filledStyled->setFixedHeight(20);
    column->addWidget(filledStyled);
    auto *stack = named(new QStackedWidget, "stack");
    auto *narrowPage = named(new QWidget, "narrowPage");
    (new QHBoxLayout(narrowPage))->addWidget(new QWidget);
    auto *widePage = named(new QWidget, "widePage");
    auto *wide = new QWidget;
    wide->setFixedWidth(400);
    (new QHBoxLayout(widePage))->addWidget(wide);
    stack->addWidget(narrowPage);
    stack->addWidget(widePage);
    stack->setFixedWidth(200);
    column->addWidget(stack);
    styled.show();

    // No sheet at all, in a window of its own with the window manager's title bar.
    QWidget plain;
    plain.setObjectName("plain");
    auto *plainColumn = new QVBoxLayout(&plain);
    plainColumn->addWidget(named(new QPushButton("list"), "greyButton"));
    // A scroll area's widget fills its background: with the platform's light grey where no
    // sheet gives it a colour, with the sheet's where one does.
    for (const char *name : {"lightColumn", "darkColumn"}) {
        auto *area = named(new QScrollArea, name == QLatin1String("lightColumn") ? "lightArea" : "darkArea");
        area->setStyleSheet("QScrollArea{border:none;background:#222;}#darkColumn{background:transparent;}");
        area->setWidget(named(new QWidget, name));
        area->setWidgetResizable(true);
        plainColumn->addWidget(area);
    }
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&styled));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));

    const QSet<QString> expected{"clipped styled/cut", "clipped styled/cutButton", "clipped styled/sheetIconTab",
        "han styled/chinese", "native styled/nativeBar", "native plain", "native plain/greyButton",
        "native plain/lightArea/qt_scrollarea_viewport/lightColumn", "squeezed styled/squeezedRow"};
    QCOMPARE(found(), expected);

    // Hidden or scrolled out of its window, nothing of it is seen.
    cut->hide();
    nativeBar->move(-2000, 0);
    plain.hide();
    QCOMPARE(found(),
        (QSet<QString>{"clipped styled/cutButton", "clipped styled/sheetIconTab", "han styled/chinese",
            "squeezed styled/squeezedRow"}));
}

QTEST_MAIN(TestKyTestAudit)
#include "tst_kytestaudit.moc"
