#include "window/own_title_bar.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include "window/window_system.h"

namespace zarimbo {
namespace {

// The texts of the title bar that the rules box brings on Wayland.
struct OwnTitleBar {
  Q_DECLARE_TR_FUNCTIONS(OwnTitleBar)
};

// The bar's height and the close button's size, as Qt's own bar has them.
constexpr int kBarHeight = 30;
constexpr int kCloseSize = 18;
constexpr int kCloseMargin = 8;
constexpr int kTitlePixels = 14;

// A ✕ in the text colour, the one button of the bar.
class CloseButton : public QToolButton {
  Q_OBJECT

 public:
  explicit CloseButton(QWidget* parent) : QToolButton(parent) {
    setFixedSize(kCloseSize, kCloseSize);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(OwnTitleBar::tr("Close"));
    setToolTip(accessibleName());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    const QRectF cross = QRectF(rect()).adjusted(5, 5, -5, -5);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
  }
};

// The title and the close button along the top of the box, with a line
// under them and around the box, which has no other frame.
class TitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit TitleBar(QDialog& box) : QWidget(&box), box_(box) {
    auto* title = new QLabel(box.windowTitle(), this);
    QFont font = title->font();
    font.setPixelSize(kTitlePixels);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* close = new CloseButton(this);
    connect(close, &QToolButton::clicked, &box, &QDialog::reject);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kCloseMargin + kCloseSize, 0, kCloseMargin, 0);
    row->addWidget(title, 1);
    row->addWidget(close);
    box.setContentsMargins(1, kBarHeight, 1, 1);
    box.installEventFilter(this);
  }

 protected:
  // Follows the box's width, and draws the box's edge, which lies outside
  // the bar, when the box paints.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && event->type() == QEvent::Resize) setGeometry(0, 0, box_.width(), kBarHeight);
    if (watched == &box_ && event->type() == QEvent::Paint) {
      QPainter painter(&box_);
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawRect(box_.rect().adjusted(0, 0, -1, -1));
      painter.drawLine(1, kBarHeight - 1, box_.width() - 2, kBarHeight - 1);
    }
    return false;
  }

  // The compositor moves the box while the title is dragged.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && box_.windowHandle() != nullptr) box_.windowHandle()->startSystemMove();
  }

 private:
  QDialog& box_;
};

}  // namespace

// Qt's own bar on Wayland (6.4's) always carries minimise and maximise
// buttons, whatever the window asks for, and a minimised modal box can be
// lost for good on some compositors while the table stays blocked behind
// it. The bar of the program's own goes once the lowest Qt's Wayland bar
// offers only the buttons that the window's flags ask for.
void UseOwnTitleBarWhereNeeded(QDialog& box) {
  if (!OnWayland()) return;
  // Qt drops the frameless hint beside any hint for a title bar.
  box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  new TitleBar(box);
}

}  // namespace zarimbo

#include "own_title_bar.moc"
