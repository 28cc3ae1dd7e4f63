#pragma once
// The items drawn over the image: data points and axis reference points. Both keep their size on
// the screen at every zoom, can be dragged, and report each change of position through on_moved.

#include <QColor>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orvanta {

class MarkerItem : public QGraphicsItem {
public:
    // Every colour argument also takes a colour name ("#0057d9"), through QColor's own conversion.
    explicit MarkerItem(const QColor& color);

    // Called with the marker after every real change of its position (a drag step or a setPos to a
    // different position), synchronously, once the new position is in place. Never called while
    // unset, so the creator sets the first position before installing it.
    std::function<void(MarkerItem*)> on_moved;

    // Replaces the drawing colour and repaints; the geometry stays.
    void set_color(const QColor& color);
    QColor color() const { return _color; }

    // A marker held elsewhere (by a document that shares it) is never freed by the canvas scene:
    // clearing or destroying the scene only takes it off. Others are owned by the scene as usual.
    void set_held_elsewhere(bool value) { _held_elsewhere = value; }
    bool held_elsewhere() const { return _held_elsewhere; }

    // Rises each time a marker enters a scene: markers ordered by it are in the order the scene
    // keeps its items.
    std::uint64_t scene_entry() const { return _scene_entry; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Shows a change of the marker's look.
    virtual void redraw() { update(); }

    QColor _color;
    bool _held_elsewhere = false;
    std::uint64_t _scene_entry = 0;
};

class PointLayer;

// A data point. Projects hold a hundred thousand of them, so a scene draws all its point markers
// through one item of its own, the PointLayer: the toolkit keeps a record of over a kilobyte for
// every item it draws. The markers themselves take presses, drags and the cursor.
class PointMarker : public MarkerItem {
public:
    static constexpr double RADIUS = 4.0;

    explicit PointMarker(const QColor& color);
    ~PointMarker() override;

    void set_highlighted(bool value);
    bool highlighted() const { return _highlighted; }

    QRectF boundingRect() const override;
    // Draws the marker where asked directly; a scene draws it through its layer.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void redraw() override;

private:
    friend class PointLayer;
    bool _highlighted = false;
    PointLayer* _layer = nullptr;
    std::size_t _slot = 0;  // the marker's place in its layer
};

// Draws every point marker of one scene, stacked as the scene would stack them, each at a constant
// size on the screen. Made when the first marker enters a scene and freed when the last leaves.
class PointLayer final : public QGraphicsItem {
public:
    static PointLayer* of(QGraphicsScene* scene);
    ~PointLayer() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    friend class PointMarker;
    explicit PointLayer(QGraphicsScene* scene);
    void join(PointMarker* marker);
    void leave(PointMarker* marker);  // frees the layer when no marker is left
    void restack();

    QGraphicsScene* _scene;
    std::vector<PointMarker*> _markers;  // in the order they came in; null where one left
    std::size_t _gaps = 0;
    std::vector<PointMarker*> _stack;  // drawing order, rebuilt after a change
};

class CalibMarker : public MarkerItem {
public:
    CalibMarker(const QString& label, const QColor& color);

    QString label() const { return _label; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString _label;
};

}  // namespace orvanta
