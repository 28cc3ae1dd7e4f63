#include "markers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace orvanta {

MarkerItem::MarkerItem(const QColor& color) : QGraphicsItem(nullptr), _color(color)
{
    setFlags(ItemIsMovable | ItemIgnoresTransformations | ItemSendsGeometryChanges);
    setCursor(Qt::SizeAllCursor);
}

void MarkerItem::set_color(const QColor& color)
{
    _color = color;
    update();
}

QVariant MarkerItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The toolkit skips this notification when setPos leaves the position as it was, so every call
    // here is a real move; the position is already the new one.
    if (change == ItemPositionHasChanged && on_moved)
        on_moved(this);
    return QGraphicsItem::itemChange(change, value);
}

// ---------------------------------------------------------------------------------------------

PointMarker::PointMarker(const QColor& color) : MarkerItem(color)
{
    setZValue(10);
}

void PointMarker::set_highlighted(bool value)
{
    if (value == _highlighted)
        return;
    _highlighted = value;
    update();
}

QRectF PointMarker::boundingRect() const { return QRectF(-8.0, -8.0, 16.0, 16.0); }

void PointMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPointF centre(0.0, 0.0);
    if (_highlighted) {
        painter->setPen(QPen(QColor(0xff, 0xb0, 0x00), 2.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(centre, 6.5, 6.5);
    }
    QColor fill(_color);
    fill.setAlpha(70);
    painter->setPen(QPen(_color, 1.5));
    painter->setBrush(fill);
    painter->drawEllipse(centre, RADIUS, RADIUS);

    painter->setPen(Qt::NoPen);
    painter->setBrush(_color);
    painter->drawEllipse(centre, 1.2, 1.2);
}

// ---------------------------------------------------------------------------------------------

namespace {
const QRectF kLabelBox(8.0, -30.0, 30.0, 16.0);
}

CalibMarker::CalibMarker(const QString& label, const QColor& color) : MarkerItem(color), _label(label)
{
    setZValue(20);
}

QRectF CalibMarker::boundingRect() const { return QRectF(-16.0, -32.0, 72.0, 48.0); }

QPainterPath CalibMarker::shape() const
{
    // Only the cross takes presses: the label box must not hide points that lie under it.
    QPainterPath path;
    path.addRect(QRectF(-14.0, -14.0, 28.0, 28.0));
    return path;
}

void CalibMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(_color, 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QPointF(-14.0, 0.0), QPointF(-4.0, 0.0));
    painter->drawLine(QPointF(4.0, 0.0), QPointF(14.0, 0.0));
    painter->drawLine(QPointF(0.0, -14.0), QPointF(0.0, -4.0));
    painter->drawLine(QPointF(0.0, 4.0), QPointF(0.0, 14.0));
    painter->drawEllipse(QPointF(0.0, 0.0), 4.0, 4.0);

    painter->setPen(Qt::NoPen);
    painter->setBrush(_color);
    painter->drawEllipse(QPointF(0.0, 0.0), 1.0, 1.0);

    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPointSize(9);
    painter->setFont(font);
    painter->fillRect(kLabelBox, QColor(255, 255, 255, 210));
    painter->setPen(QPen(_color));
    painter->drawText(kLabelBox, Qt::AlignCenter, _label);
}

}  // namespace orvanta
