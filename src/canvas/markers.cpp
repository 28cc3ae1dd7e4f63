#include "markers.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace orvanta {

MarkerItem::MarkerItem(const QColor& color) : QGraphicsItem(nullptr), _color(color)
{
    setFlags(ItemIsMovable | ItemIgnoresTransformations | ItemSendsGeometryChanges);
    setCursor(Qt::SizeAllCursor);
}

void MarkerItem::set_color(const QColor& color)
{
    _color = color;
    redraw();
}

QVariant MarkerItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The toolkit skips this notification when setPos leaves the position as it was, so every call
    // here is a real move; the position is already the new one.
    if (change == ItemPositionHasChanged && on_moved)
        on_moved(this);
    if (change == ItemSceneHasChanged && value.value<QGraphicsScene*>()) {
        static std::uint64_t entries = 0;
        _scene_entry = ++entries;
    }
    return QGraphicsItem::itemChange(change, value);
}

// ---------------------------------------------------------------------------------------------

PointMarker::PointMarker(const QColor& color) : MarkerItem(color)
{
    setZValue(10);
    // The scene's point layer draws the marker; the marker itself takes presses, drags and the
    // cursor.
    setFlag(ItemHasNoContents);
}

PointMarker::~PointMarker()
{
    if (_layer)
        _layer->leave(this);
}

void PointMarker::set_highlighted(bool value)
{
    if (value == _highlighted)
        return;
    _highlighted = value;
    redraw();
}

void PointMarker::redraw()
{
    if (_layer)
        _layer->update();
}

QVariant PointMarker::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSceneHasChanged:
        if (_layer)
            _layer->leave(this);
        if (auto* scene = value.value<QGraphicsScene*>())
            PointLayer::of(scene)->join(this);
        break;
    case ItemZValueHasChanged:
        if (_layer)
            _layer->restack();
        break;
    case ItemPositionHasChanged:
    case ItemVisibleHasChanged:
    case ItemOpacityHasChanged:
        redraw();
        break;
    default:
        break;
    }
    return MarkerItem::itemChange(change, value);
}

QRectF PointMarker::boundingRect() const { return QRectF(-8.0, -8.0, 16.0, 16.0); }

namespace {

void draw_point(QPainter* painter, const QColor& color, bool highlighted)
{
    const QPointF centre(0.0, 0.0);
    if (highlighted) {
        painter->setPen(QPen(QColor(0xff, 0xb0, 0x00), 2.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(centre, 6.5, 6.5);
    }
    QColor fill(color);
    fill.setAlpha(70);
    painter->setPen(QPen(color, 1.5));
    painter->setBrush(fill);
    painter->drawEllipse(centre, PointMarker::RADIUS, PointMarker::RADIUS);

    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(centre, 1.2, 1.2);
}

// Drawing three antialiased circles costs several microseconds, which a project of 100 000 points
// turns into most of a second per repaint. A marker is always drawn at one size on the screen (in
// device pixels: that size times the screen's pixel ratio), so each look (colour, highlight,
// opacity, ratio) is drawn once into a small image per position within a device pixel and then
// copied. Positions within a pixel go in eighths: the copy lies at most 1/16 of a pixel from where
// the circles would be.
constexpr int STEPS = 8;
constexpr double MARGIN = 8.0;  // the bounding rectangle's half width

struct Look {
    QRgb color;
    bool highlighted;
    bool antialiased;
    int opacity;  // in 1/4096
    int scale;    // device pixels per marker unit, in 1/64
    int step_x;
    int step_y;
    bool operator==(const Look& o) const
    {
        return color == o.color && highlighted == o.highlighted && antialiased == o.antialiased &&
               opacity == o.opacity && scale == o.scale && step_x == o.step_x && step_y == o.step_y;
    }
};

std::size_t qHash(const Look& look, std::size_t seed = 0)
{
    return qHashMulti(seed, look.color, look.highlighted, look.antialiased, look.opacity, look.scale,
                      look.step_x, look.step_y);
}

// Device pixels from a picture's corner to the marker's centre, before the position within a pixel.
int reach(int scale) { return static_cast<int>(std::ceil(MARGIN * scale / 64.0)); }

const QImage& picture(const Look& look)
{
    static QHash<Look, QImage> pictures;
    if (const auto found = pictures.constFind(look); found != pictures.constEnd())
        return *found;
    // A palette of a few colours and opacities needs a few hundred pictures; a long session that
    // has seen many simply starts over.
    if (pictures.size() >= 4096)
        pictures.clear();
    const int side = 2 * reach(look.scale) + 2;  // room for the centre moved by up to one pixel
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, look.antialiased);
    p.setOpacity(look.opacity / 4096.0);
    p.translate(reach(look.scale) + static_cast<double>(look.step_x) / STEPS,
                reach(look.scale) + static_cast<double>(look.step_y) / STEPS);
    p.scale(look.scale / 64.0, look.scale / 64.0);
    draw_point(&p, QColor::fromRgba(look.color), look.highlighted);
    p.end();
    return *pictures.insert(look, image);
}

// Splits a device coordinate into whole pixels and eighths.
std::pair<int, int> whole_and_step(double value)
{
    const double scaled = std::round(value * STEPS);
    const auto whole = static_cast<int>(std::floor(scaled / STEPS));
    return {whole, static_cast<int>(scaled - static_cast<double>(whole) * STEPS)};
}

// Whether markers painted through `to_device` can be copied: printing, a rotated or unevenly
// scaled rendering, a scale with no exact picture or an unusual blend draws the circles themselves.
bool copies(QPainter* painter, const QTransform& to_device)
{
    const double scale = to_device.m11();
    return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
           to_device.type() <= QTransform::TxScale && scale == to_device.m22() &&
           scale * 64.0 == std::round(scale * 64.0) && scale > 0.0 && scale <= 8.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Copies the picture of a marker centred on `centre` (device pixels, at `scale` device pixels
// per marker unit); the painter draws in device pixels.
void copy_marker(QPainter* painter, QPointF centre, double scale, const QColor& color, bool highlighted,
                 double opacity, bool antialiased)
{
    const auto [x, step_x] = whole_and_step(centre.x());
    const auto [y, step_y] = whole_and_step(centre.y());
    const Look look{color.rgba(),
                    highlighted,
                    antialiased,
                    static_cast<int>(std::lround(opacity * 4096.0)),
                    static_cast<int>(scale * 64.0),
                    step_x,
                    step_y};
    painter->drawImage(QPoint(x - reach(look.scale), y - reach(look.scale)), picture(look));
}

// Sets the painter to draw in device pixels: what the device itself adds to the painter's own
// transformation (a widget's place in its window, the screen's pixel ratio) is taken back out.
// Returns that addition.
QTransform to_device_pixels(QPainter* painter)
{
    painter->resetTransform();
    const QTransform added = painter->deviceTransform();
    painter->setWorldTransform(added.inverted());
    return added;
}

// Draws a marker of this look centred on the painter's origin.
void draw_marker(QPainter* painter, const QColor& color, bool highlighted)
{
    const QTransform to_device = painter->deviceTransform();
    if (!copies(painter, to_device)) {
        draw_point(painter, color, highlighted);
        return;
    }
    const double opacity = painter->opacity();
    painter->save();
    to_device_pixels(painter);
    painter->setOpacity(1.0);
    copy_marker(painter, to_device.map(QPointF(0.0, 0.0)), to_device.m11(), color, highlighted, opacity,
                painter->testRenderHint(QPainter::Antialiasing));
    painter->restore();
}

std::unordered_map<const QGraphicsScene*, PointLayer*>& layers()
{
    static std::unordered_map<const QGraphicsScene*, PointLayer*> all;
    return all;
}

}  // namespace

void PointMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    draw_marker(painter, _color, _highlighted);
}

// ---------------------------------------------------------------------------------------------

PointLayer* PointLayer::of(QGraphicsScene* scene)
{
    if (const auto found = layers().find(scene); found != layers().end())
        return found->second;
    auto* layer = new PointLayer(scene);
    scene->addItem(layer);
    return layer;
}

PointLayer::PointLayer(QGraphicsScene* scene) : _scene(scene)
{
    layers()[scene] = this;
    setZValue(10);  // with the markers' own, between the search region and the reference markers
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
}

PointLayer::~PointLayer()
{
    layers().erase(_scene);
    for (PointMarker* marker : _markers)
        if (marker)
            marker->_layer = nullptr;
}

void PointLayer::join(PointMarker* marker)
{
    marker->_layer = this;
    marker->_slot = _markers.size();
    _markers.push_back(marker);
    _stack.clear();
    update();
}

void PointLayer::leave(PointMarker* marker)
{
    _markers[marker->_slot] = nullptr;
    marker->_layer = nullptr;
    ++_gaps;
    _stack.clear();
    if (_gaps == _markers.size()) {
        // A scene without points holds no layer either.
        delete this;
        return;
    }
    if (_gaps > _markers.size() / 2) {
        std::size_t kept = 0;
        for (PointMarker* m : _markers) {
            if (!m)
                continue;
            m->_slot = kept;
            _markers[kept++] = m;
        }
        _markers.resize(kept);
        _gaps = 0;
    }
    update();
}

void PointLayer::restack()
{
    _stack.clear();
    update();
}

QRectF PointLayer::boundingRect() const
{
    // Markers keep their size on the screen at every zoom, anywhere on or beside the image.
    return QRectF(-1e7, -1e7, 2e7, 2e7);
}

QPainterPath PointLayer::shape() const
{
    return QPainterPath();  // presses and the cursor belong to the markers
}

void PointLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (_stack.empty()) {
        // The order the markers came in, by height: the order a scene stacks its items in.
        _stack.reserve(_markers.size() - _gaps);
        for (PointMarker* m : _markers)
            if (m)
                _stack.push_back(m);
        std::stable_sort(_stack.begin(), _stack.end(), [](const PointMarker* a, const PointMarker* b) {
            return a->zValue() < b->zValue();
        });
    }
    // Each marker is drawn unscaled at the point where the view shows its position, as an item
    // that ignores the view's transformations would be: in the view's coordinates, followed by
    // what the paint device adds.
    const QTransform world = painter->worldTransform();
    const QRectF shown = world.mapRect(option->exposedRect).adjusted(-9.0, -9.0, 9.0, 9.0);
    const qreal opacity = painter->opacity();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->save();
    const QTransform added = to_device_pixels(painter);
    const bool copied = copies(painter, added);
    if (copied)
        painter->setOpacity(1.0);  // each picture holds its marker's opacity
    for (const PointMarker* m : _stack) {
        if (!m->isVisible())
            continue;
        const QPointF at = world.map(m->scenePos());
        if (!shown.contains(at))
            continue;
        if (copied) {
            copy_marker(painter, added.map(at), added.m11(), m->color(), m->highlighted(),
                        opacity * m->effectiveOpacity(), antialiased);
        } else {
            painter->setWorldTransform(QTransform::fromTranslate(at.x(), at.y()));
            painter->setOpacity(opacity * m->effectiveOpacity());
            draw_point(painter, m->color(), m->highlighted());
        }
    }
    painter->restore();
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
