/*
 * Measures the rectangles of what the canvases draw and turns each layout fault into one line of
 * text. Check collects the canvas items once, and an item's position in that list serves as its
 * draw order in the later passes. The first pass holds each text against its box and panel and
 * keeps its ink; the next ones compare those inks with each other, then with the interactive
 * elements, and finally those elements among themselves. A Rect of zero width stands for nothing
 * visible, so the passes test the width before they use one.
 */
#include "support/LayoutProbe.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/RichText.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ct::test {

namespace {
using engine::Rect;

// An overlap involving text must exceed this in both directions to count, so a shared strip 30
// wide and 0.8 high passes.
constexpr float kSlack = 1.f;  // a pixel of rounding either way

// Walks up from the object and puts each parent's name in front, so the root comes first, as in
// "Canvas/Top/Round".
std::string PathOf(engine::GameObject* go) {
    std::string path = go->Name();
    for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->Name() + "/" + path;
    return path;
}

// Rectangles that merely touch do not intersect: spans 0 to 10 and 10 to 20 give x1 == x0, hence
// the empty Rect.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect::MinMax({x0, y0}, {x1, y1});
}

// Each edge has its own slack: an outer span of 0 to 100 still covers -1 to 101, but not -2 to
// 100.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.xMin() <= inner.xMin() + kSlack && outer.yMin() <= inner.yMin() + kSlack && outer.xMax() >= inner.xMax() - kSlack &&
           outer.yMax() >= inner.yMax() - kSlack;
}

// Prints the corner, then the size. Figures are rounded to whole pixels, so a width of 101.4 reads
// as 101 though the checks compare the exact value.
std::string Box(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
    return buf;
}

// Starts at b's parent, so an object is not its own ancestor; callers that care test for equality
// themselves.
bool IsAncestor(engine::GameObject* a, engine::GameObject* b) {
    for (engine::Transform* t = b->transform()->parent(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// Where a text's glyphs land: its lines' extents, cut to the clip it is drawn under.
Rect InkOf(const engine::TextBlock& block, const engine::TextLayout& layout) {
    Rect ink;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // A blank line has no ink, and its origin would otherwise stretch the union.
        if (layout.lines[i].width <= 0.f) continue;
        const engine::Vector2 at = layout.LineOrigin(block, i);
        // The line's origin is taken as its top edge, with y growing upwards, so the bottom lies
        // one lineHeight lower.
        Rect line = Rect::MinMax({at.x, at.y - layout.lineHeight}, {at.x + layout.lines[i].width, at.y});
        ink = ink.width <= 0.f ? line : Rect::MinMax(glm::min(ink.min(), line.min()), glm::max(ink.max(), line.max()));
    }
    return ink;
}

// The ink here is already cut to the clip; order is the index in Check's item list.
struct ShownText {
    const engine::Text* text;
    Rect ink;
    size_t order;
};

struct Interactive {
    engine::Selectable* selectable;
    Rect rect;
    size_t order;
};
}  // namespace

std::vector<std::string> LayoutProbe::Check(const std::string& state) const {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(state + ": " + what); };
    const Rect screen(0.f, 0.f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));

    std::vector<engine::Canvas::Item> items = engine::Canvas::CollectAll();
    std::map<const engine::Graphic*, size_t> index;
    // A graphic that is not in this map was not collected for drawing, and the lookups below treat
    // it as not shown.
    for (size_t i = 0; i < items.size(); ++i) index[items[i].graphic] = i;
    // The visible part of an item, or the empty Rect when its combined alpha is nearly nothing:
    // 0.1 from the item times 0.05 from the colour is 0.005, below the limit.
    auto shown = [](const engine::Canvas::Item& it) {
        Rect r = it.clipped ? Intersect(it.rect, it.clip) : it.rect;
        return it.alpha * it.graphic->color().a > 0.01f ? r : Rect{};
    };

    std::vector<ShownText> texts;
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Canvas::Item& it = items[i];
        auto* text = dynamic_cast<engine::Text*>(it.graphic);
        // Markup is stripped first, so a text holding only colour tags and blanks counts as empty.
        if (!text || shown(it).width <= 0.f || engine::RichText::Strip(text->text()).find_first_not_of(" \n") == std::string::npos) continue;
        // As drawn: a text that shrinks to fit is measured at the size it gets.
        engine::TextBlock block = engine::TextLayout::Fit(text->Block(it.alpha), _metrics);
        engine::TextLayout layout = engine::TextLayout::Build(block, _metrics);
        float widest = 0.f;
        for (auto& line : layout.lines) widest = std::max(widest, line.width);
        // Three lines of height 20 at spacing 1.2 need 72, which a box 70 high fails even with the
        // slack.
        const float tall = static_cast<float>(layout.lines.size()) * layout.lineHeight * block.lineSpacing;
        if (widest > block.box.width + kSlack || tall > block.box.height + kSlack)
            fault("text '" + text->text() + "' at " + PathOf(text->gameObject()) + " needs " + Box({0, 0, widest, tall}) +
                  " but its box is " + Box(block.box));
        // The panel test below uses the uncut ink, while the stored copy is cut to the clip
        // because only visible pixels can collide. Ink wholly outside its clip becomes empty and
        // overlaps nothing.
        const Rect ink = InkOf(block, layout);
        if (Intersect(screen, ink).width <= 0.f) continue;  // slid away, like a hidden menu's
        texts.push_back({text, it.clipped ? Intersect(ink, it.clip) : ink, i});

        // The panel a text is written on is its nearest ancestor with a visible picture; with none, the screen.
        Rect panel = screen;
        std::string panelName = "the screen";
        for (engine::Transform* t = text->transform()->parent(); t; t = t->parent()) {
            auto* image = t->gameObject()->GetComponent<engine::Image>();
            auto at = image ? index.find(image) : index.end();
            if (at == index.end() || shown(items[at->second]).width <= 0.f) continue;
            // The panel's whole rect is taken, not its clipped part, so a row half scrolled out of
            // view still holds its text.
            panel = items[at->second].rect;
            panelName = PathOf(t->gameObject());
            break;
        }
        if (!Covers(panel, ink))
            fault("text '" + text->text() + "' at " + PathOf(text->gameObject()) + " " + Box(ink) + " leaves " + panelName + " " + Box(panel));
    }

    // Two texts, or a text and a button it is not part of, may share pixels only where something
    // opaque drawn between them hides the lower one.
    auto hiddenBetween = [&](size_t a, size_t b, const Rect& both) {
        // Looks strictly between the two, whichever is drawn first: orders 7 and 3 examine 4, 5
        // and 6. One item must cover the whole shared area; two that hide half each do not count,
        // and a text hides nothing.
        for (size_t k = std::min(a, b) + 1; k < std::max(a, b); ++k) {
            const engine::Canvas::Item& it = items[k];
            if (dynamic_cast<engine::Text*>(it.graphic) || it.alpha * it.graphic->color().a < 0.9f) continue;
            if (Covers(shown(it), both)) return true;
        }
        return false;
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect both = Intersect(texts[i].ink, texts[j].ink);
            if (both.width <= kSlack || both.height <= kSlack || hiddenBetween(texts[i].order, texts[j].order, both)) continue;
            fault("text '" + texts[i].text->text() + "' at " + PathOf(texts[i].text->gameObject()) + " " + Box(texts[i].ink) +
                  " overlaps text '" + texts[j].text->text() + "' at " + PathOf(texts[j].text->gameObject()) + " " + Box(texts[j].ink));
        }

    std::vector<Interactive> live;
    for (engine::Selectable* s : engine::FindObjectsOfType<engine::Selectable>()) {
        // A selectable is judged by its target graphic; one that is disabled, not interactable or
        // without such a graphic is left out.
        engine::Graphic* g = s->isActiveAndEnabled() && s->IsInteractable() ? s->targetGraphic() : nullptr;
        auto at = g ? index.find(g) : index.end();
        if (at == index.end()) continue;
        const engine::Canvas::Item& it = items[at->second];
        Rect r = shown(it);
        if (!it.blocksRaycasts || !it.interactable || !g->raycastTarget() || r.width <= 0.f) continue;
        // Wholly outside it has slid away (a hidden menu, a list scrolled past); cut by the edge
        // it is a fault.
        if (Intersect(screen, r).width <= 0.f) continue;
        // Stored before the screen test, so an element cut by the edge still takes part in the
        // overlap checks.
        live.push_back({s, r, at->second});
        if (!Covers(screen, r)) fault(PathOf(s->gameObject()) + " " + Box(r) + " is not wholly on screen " + Box(screen));
    }
    // The pair loop below relies on this order: with i < j, a is the lower element and b the
    // higher, as underModal expects.
    std::sort(live.begin(), live.end(), [](const Interactive& a, const Interactive& b) { return a.order < b.order; });

    for (const ShownText& t : texts)
        for (const Interactive& in : live) {
            engine::GameObject* button = in.selectable->gameObject();
            // A button and its own caption share pixels by design, whichever of the two is the
            // parent.
            if (button == t.text->gameObject() || IsAncestor(button, t.text->gameObject()) || IsAncestor(t.text->gameObject(), button)) continue;
            const Rect both = Intersect(t.ink, in.rect);
            if (both.width <= kSlack || both.height <= kSlack || hiddenBetween(t.order, in.order, both)) continue;
            fault("text '" + t.text->text() + "' at " + PathOf(t.text->gameObject()) + " " + Box(t.ink) + " runs into " + PathOf(button) +
                  " " + Box(in.rect));
        }

    // The lower of two overlapping elements is fine only under a modal layer: a blocker above it
    // that covers it whole and belongs to neither of the two.
    auto underModal = [&](const Interactive& low, const Interactive& high) {
        // Probes only the centre of the lower element and walks the hits in the order given. Hits
        // on the higher element or its children are passed over, since it cannot excuse its own
        // overlap. Running out of hits means no blocker was found.
        engine::GameObject* lowGo = low.selectable->gameObject();
        engine::GameObject* highGo = high.selectable->gameObject();
        for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(low.rect.center())) {
            if (hit.gameObject == lowGo || IsAncestor(lowGo, hit.gameObject)) return false;  // reached it: nothing covers it
            if (hit.gameObject == highGo || IsAncestor(highGo, hit.gameObject)) continue;
            if (Covers(hit.graphic->ScreenRect(), low.rect)) return true;
        }
        return false;
    };
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            const Interactive &a = live[i], &b = live[j];
            Rect both = Intersect(a.rect, b.rect);
            // Compares area, unlike the text checks: a strip of 0.5 by 40 is 20 square pixels and
            // counts here.
            if (both.width * both.height <= kSlack * kSlack) continue;
            // An interactive element nested in another is meant to lie on it.
            if (IsAncestor(a.selectable->gameObject(), b.selectable->gameObject()) ||
                IsAncestor(b.selectable->gameObject(), a.selectable->gameObject()))
                continue;
            if (underModal(a, b)) continue;
            fault(PathOf(a.selectable->gameObject()) + " " + Box(a.rect) + " overlaps " + PathOf(b.selectable->gameObject()) + " " +
                  Box(b.rect));
        }
    return faults;
}

}  // namespace ct::test
