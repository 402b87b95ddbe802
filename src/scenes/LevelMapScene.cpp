/*
 * Builds the level map screen: a scrolling strip of stones on a winding path, the layers behind
 * it, and the bars and dialogs over it. buildLevelMap puts three managing components on the
 * screen, then passes one Built record from builder to builder; they attach nodes and store them
 * in the components' fields. Siblings draw in the order they stand, so the order of the calls
 * decides what covers what, and several builders read fields an earlier one filled. Afterwards
 * control comes in through button listeners, the scroll callback and the daily wheel's two tests.
 */
#include "scenes/LevelMapScene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boosts/BoostsManager.h"
#include "boosts/Shop.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialOverlay.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/SceneBuilding.h"
#include "platform/ScrollView.h"
#include "progression/EnergyHandler.h"
#include "progression/ExclaimationAnimationHandler.h"
#include "progression/Gift.h"
#include "progression/KeyCollider.h"
#include "progression/Level.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/LevelManager.h"
#include "progression/RewardsBuilder.h"
#include "progression/RewardsTuning.h"
#include "progression/SpinWheel.h"
#include "progression/SpinnerKey.h"
#include "progression/UpgradesAndLevelUI.h"
#include "scenes/BoostPanel.h"
#include "scenes/EnergyBar.h"
#include "scenes/Layout.h"
#include "scenes/MapLayout.h"
#include "scenes/Scenes.h"
#include "scenes/ShopDialog.h"
#include "scenes/UpgradeWindowBuilder.h"
#include "services/DialogFactory.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/LevelMapFile.h"
#include "stations/Kitchens.h"
#include "upgrades/UpgradeWindows.h"

using engine::GameObject;
using engine::Vec2;
namespace ml = map_layout;

namespace {

GameObject* picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at,
                    Vec2 size, bool catchesTaps = false) {
    return engine::makePicture(name, parent, sprite, at, size, catchesTaps)->gameObject();
}

engine::Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, engine::Color color = layout::cream) {
    auto* t = engine::makeNode(name, parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = 3;
    return t;
}

// Reuses the button a node already has, as those from DialogFactory::addButton do, and adds one to
// a bare picture. The target is tested on each tap, so a listener whose target is gone does
// nothing.
template <class T, class F> void onTap(GameObject* o, engine::Ref<T> target, F action) {
    auto* button = o->getComponent<engine::Button>();
    if (!button) button = o->addComponent<engine::Button>();
    button->addListener([target, action] {
        if (target) action(*target);
    });
}

std::shared_ptr<const LevelMapData> mapData() {
    if (LevelMapFile::loaded) return LevelMapFile::loaded;
    // Without a checked map (a tool that starts the scene on its own), read the shipped one.
    const int levels = engine::service<GameEconomy>().levelCount();
    LevelMapCheck check = checkLevelMapFile(LevelMapFile::filePath, levels);
    // Only a map that passed the check is kept for later visits. The result is returned either way
    // and may be null, which buildLevelMap tests before it builds the strip.
    if (check.ok()) LevelMapFile::loaded = check.map;
    return check.map;
}

// A smooth path through the stones, sampled every `step` units along its length.
std::vector<Vec2> pathThrough(const std::vector<Vec2>& stones, float step) {
    // A Catmull-Rom spline goes through its control points, so the curve passes through the
    // stones. An extra point pathLead before the first stone and after the last lets it run in and
    // out instead of stopping at a stone; without stones the path is empty.
    std::vector<Vec2> control;
    if (stones.empty()) return control;
    control.push_back({stones.front().x - ml::pathLead, stones.front().y});
    control.insert(control.end(), stones.begin(), stones.end());
    control.push_back({stones.back().x + ml::pathLead, stones.back().y});
    std::vector<Vec2> dense;
    for (size_t i = 0; i + 1 < control.size(); ++i) {
        const Vec2 p0 = control[i == 0 ? 0 : i - 1], p1 = control[i], p2 = control[i + 1];
        const Vec2 p3 = control[std::min(i + 2, control.size() - 1)];
        // Samples run from t = 0 to 23/24, as t = 1 would repeat the next segment's first point.
        // The very last point is therefore added after the loop.
        for (int s = 0; s < 24; ++s) {
            const float t = float(s) / 24, t2 = t * t, t3 = t2 * t;
            auto axis = [&](float a0, float a1, float a2, float a3) {
                return 0.5f * (2 * a1 + (-a0 + a2) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                               (-a0 + 3 * a1 - 3 * a2 + a3) * t3);
            };
            dense.push_back({axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    dense.push_back(control.back());
    std::vector<Vec2> even{dense.front()};
    // Distance walked since the last even point, below `step` whenever a new segment starts. So
    // the inner loop is entered only with seg above zero, and the division has a divisor. `step`
    // itself must be above zero or that loop would not end.
    float carried = 0;
    for (size_t i = 1; i < dense.size(); ++i) {
        Vec2 a = dense[i - 1];
        const Vec2 b = dense[i];
        float seg = (b - a).length();
        // With step 10, carried 4 and a segment of 20, the first point falls 6 along (f = 0.3), 14
        // remain, the next falls at 16, and the last 4 are carried into the following segment.
        while (carried + seg >= step) {
            const float f = (step - carried) / seg;
            a = a + (b - a) * f;
            even.push_back(a);
            seg = (b - a).length();
            carried = 0;
        }
        carried += seg;
    }
    return even;
}

// Groups the strip's pieces in chunks so the ones out of view can be hidden together.
class Chunks {
  public:
    Chunks(GameObject* parent, float stripWidth) : parent_(parent), width_(stripWidth) {}
    // The node to put a piece at strip x into; its position in that node is (x, y) - offset(x).
    GameObject* at(float x) {
        // Nodes are made on first use, so a stretch without pieces gets no node. A negative x
        // falls into chunk 0, and there is no upper limit: a large x simply makes a further chunk.
        const int k = std::max(0, int(x / ml::chunkW));
        auto it = nodes_.find(k);
        if (it != nodes_.end()) return it->second;
        GameObject* node = engine::makeNode("Chunk " + std::to_string(k), parent_,
                                            {ml::chunkW * (float(k) + 0.5f) - width_ / 2, 0},
                                            {ml::chunkW + 2 * ml::chunkOverhang, ml::canvasH});
        nodes_[k] = node;
        return node;
    }
    // Must pick the same chunk as at() does for the same x. With chunks 400 wide, x = 900 is in
    // chunk 2, centred at 1000, so the local x is -100; y is measured from the middle of the
    // canvas.
    Vec2 local(float x, float canvasY) {
        const int k = std::max(0, int(x / ml::chunkW));
        return {x - ml::chunkW * (float(k) + 0.5f), canvasY - ml::canvasH / 2};
    }

  private:
    GameObject* parent_;
    float width_;
    std::map<int, GameObject*> nodes_;
};

// Dice of our own for the scenery, so the map looks the same on every run.
struct SceneryDice {
    // The seed fixes the whole sequence and each roll moves it on, so adding, removing or
    // reordering a call to next() changes the scenery after it.
    uint32_t state;
    float next() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. Dropping the low 8
        // bits leaves 24, which a float holds exactly, so the result is at least 0 and below 1:
        // seed 7 gives 1025555898 first, then 4006077 / 16777216, about 0.239.
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
};

// A stone's world takes over half a chunk before the stone: with chunks 640 wide, a stone at 2100
// claims the strip from 1780. The early exit needs the stones sorted by x. Left of the first stone
// its world is used, and an empty map gives world 0.
int worldAt(const LevelMapData& map, float x) {
    int world = map.stones.empty() ? 0 : map.stones.front().world;
    for (const auto& s : map.stones) {
        if (s.x - ml::chunkW / 2 > x) break;
        world = s.world;
    }
    return world;
}

// A layer of the backdrop that repeats one tile per world along its width.
GameObject* parallaxLayer(GameObject* screen, const std::string& name, const LevelMapData& map, float share,
                          float range, const std::string& sprite, bool perWorld, Vec2 tile, float canvasY) {
    // At full scroll the layer has moved by share * range, so it is that much wider than the
    // canvas. With a canvas of 1280, a share of 0.5 and a range of 2000 it is 2280 wide; its left
    // edge starts on the screen's left edge.
    const float width = ml::canvasW + share * range;
    GameObject* layer =
        engine::makeNode(name, screen, {-ml::canvasW / 2 + width / 2, 0}, {width, ml::canvasH});
    for (float x = 0; x < width + tile.x; x += tile.x) {
        // Which part of the strip this piece of the layer stands in front of.
        const float stripX = width > ml::canvasW ? (x / width) * map.mapWidth : x;
        const std::string s = perWorld ? sprite + std::to_string(worldAt(map, stripX)) : sprite;
        picture(layer, "Tile", s, {x + tile.x / 2 - width / 2, canvasY - ml::canvasH / 2}, tile);
    }
    return layer;
}

// Carried through the builders in place of many parameters. buildLevelMap sets the first four
// fields; the three icons come from buildTopBar, which must run before buildStone and buildFlyIn
// use them as flight targets.
struct Built {
    GameObject* screen = nullptr;
    UpgradesAndLevelUI* ui = nullptr;
    LevelAndUpgradeManager* hub = nullptr;
    LevelManager* map = nullptr;
    GameObject* keysIcon = nullptr;
    GameObject* coinsIcon = nullptr;
    GameObject* gemsIcon = nullptr;
};

// The sky and the rear layers; they follow the strip at the screen's shares (index 2 is the farthest).
void buildRearLayers(Built& b, const LevelMapData& data, float range) {
    // Laid from back to front: sky, mountains, hills, trees. The UI's scrollBars and
    // percentagesOfValues must already hold three entries, as they are indexed here and not
    // appended to.
    picture(b.screen, "Sky", "map_sky", {0, 0}, {ml::canvasW, ml::canvasH});
    b.ui->scrollBars[2] = parallaxLayer(b.screen, "Far Layer", data, b.ui->percentagesOfValues[2], range,
                                        "map_mountains", false, {640, 300}, ml::mountainsY);
    b.ui->scrollBars[1] = parallaxLayer(b.screen, "Hills Layer", data, b.ui->percentagesOfValues[1], range,
                                        "map_hills_", true, {640, 220}, ml::hillsY);
    {
        const float share = b.ui->percentagesOfValues[0];
        const float width = ml::canvasW + share * range;
        GameObject* trees =
            engine::makeNode("Tree Line", b.screen, {-ml::canvasW / 2 + width / 2, 0}, {width, ml::canvasH});
        SceneryDice dice{7};
        for (float x = 20; x < width; x += 46 + dice.next() * 40) {
            const float stripX = (x / width) * data.mapWidth;
            const int world = worldAt(data, stripX);
            const int kind = world == 1 ? 0 : int(dice.next() * 2); // palms by the sea, trees elsewhere
            const float size = 70 + dice.next() * 40;
            // The centre is lifted by half the size, so trees of different sizes share one foot
            // line, 14 units below treeLineY.
            picture(trees, "Tree", "map_decor_" + std::to_string(world) + "_" + std::to_string(kind),
                    {x - width / 2, ml::treeLineY - size / 2 + 14 - ml::canvasH / 2}, {size, size});
        }
        b.ui->scrollBars[0] = trees;
    }
}

// The scrolling view and the strip it moves.
GameObject* buildViewport(Built& b, const LevelMapData& data, engine::ScrollView*& view) {
    GameObject* viewport = engine::makeNode("Map Viewport", b.screen, {0, 0}, {ml::canvasW, ml::canvasH});
    view = viewport->addComponent<engine::ScrollView>();
    GameObject* strip = engine::makeNode("Map Content", viewport, {0, 0}, {data.mapWidth, ml::canvasH});
    view->content = strip;
    view->contentLength = data.mapWidth;
    b.map->scrollValueBar.push_back(view);

    return strip;
}

void buildGround(GameObject* strip, const LevelMapData& data) {
    GameObject* groundNode = engine::makeNode("Ground", strip, {}, {data.mapWidth, ml::canvasH});
    Chunks ground(groundNode, data.mapWidth);
    const float groundH = ml::canvasH - ml::groundTop;
    for (float x = 0; x < data.mapWidth; x += 640) {
        // The chunk is chosen from just inside the tile's left edge, the position from its middle.
        // Both must name the same chunk, which holds while chunkW is a multiple of the 640 tile.
        GameObject* c = ground.at(x + 1);
        Vec2 at = ground.local(x + 320, ml::groundTop + groundH / 2);
        // One unit larger than the 640 step, so neighbouring tiles overlap and no seam shows
        // between them.
        picture(c, "Ground", "map_ground_" + std::to_string(worldAt(data, x + 320)), at, {641, groundH + 1});
    }
}

// The path through the stones, drawn in its passes; the points it runs through.
std::vector<Vec2> buildPath(GameObject* strip, const LevelMapData& data) {
    std::vector<Vec2> stones;
    for (const auto& s : data.stones)
        stones.push_back({s.x, s.y});
    const std::vector<Vec2> path = pathThrough(stones, ml::pathStep);
    struct Pass {
        const char* name;
        const char* sprite;
        float size;
        float every;
    };
    // Each pass lays its whole row of dots before the next begins, so the 66 wide fill covers the
    // middle of the 84 wide edge and leaves a rim of 9 on both sides; the dashes come on top.
    for (const Pass& pass :
         {Pass{"Path Edge", "map_path_edge", 84, 1}, Pass{"Path Fill", "map_path_fill", 66, 1},
          Pass{"Path Dashes", "map_path_dash", 0, ml::dashEvery / ml::pathStep}}) {
        GameObject* node = engine::makeNode(pass.name, strip, {}, {data.mapWidth, ml::canvasH});
        Chunks chunks(node, data.mapWidth);
        // The spacing is counted in path points: dashes 40 apart on a path sampled at 10 would
        // take every 4th point. The lower limit of 1 keeps the loop moving when the quotient
        // rounds to 0.
        const int every = std::max(1, int(std::lround(pass.every)));
        for (size_t i = 0; i < path.size(); i += size_t(every)) {
            const Vec2 p = path[i];
            if (p.x < -ml::chunkOverhang || p.x > data.mapWidth + ml::chunkOverhang) continue;
            // The path's leads run past the strip's ends. A point there is filed under the nearest
            // chunk inside and shifted back by the difference: on a strip 5000 wide, p.x = 5030 is
            // filed at 4999 and drawn 31 to the right.
            const float x = std::clamp(p.x, 0.0f, data.mapWidth - 1);
            const Vec2 size = pass.size > 0 ? Vec2{pass.size, pass.size} : Vec2{20, 14};
            picture(chunks.at(x), "Dot", pass.sprite, chunks.local(x, p.y) + Vec2{p.x - x, 0}, size);
        }
    }

    return path;
}

// The way into each later kitchen: its restaurant front where the ground turns into the new world's, on
// the side of the path with room.
struct WorldGate {
    int world;
    Vec2 at; // on the strip
};

std::vector<WorldGate> worldGates(const LevelMapData& data) {
    std::vector<WorldGate> gates;
    for (size_t i = 1; i < data.stones.size(); ++i) {
        const auto& before = data.stones[i - 1];
        const auto& first = data.stones[i];
        // A new world without a kitchen design gets no gate, which lets buildStones read the
        // design's name without testing it.
        if (first.world == before.world || !kitchenDesign(first.world)) continue;
        // Starts at the chunk edge at or before the old world's last stone and steps to the first
        // chunk whose middle belongs to the new world. With chunks of 640 and stones at 1500 and
        // 2100, the new world begins at 1780: edge 1280 has its middle at 1600 and fails, 1920
        // passes.
        float edge = std::floor(before.x / ml::chunkW) * ml::chunkW;
        while (edge < first.x && worldAt(data, edge + ml::chunkW / 2) != first.world)
            edge += ml::chunkW;
        // Share of the way between the two stones, in the example above (1920 - 1500) / 600 = 0.7,
        // used to estimate the path's height on a straight line. The edge can lie left of the old
        // stone, hence the clamp; the divisor of at least 1 covers stones with the same x.
        const float t = std::clamp((edge - before.x) / std::max(1.0f, first.x - before.x), 0.0f, 1.0f);
        const float pathY = before.y + (first.y - before.y) * t;
        gates.push_back(
            {first.world, {edge, pathY + (pathY < 460 ? ml::worldGateDrop : -ml::worldGateDrop)}});
    }

    return gates;
}

// Scenery beside the path: never on it, never on a stone or a restaurant; the lower a piece stands, the
// later it draws.
void buildDecor(GameObject* strip, const LevelMapData& data, const std::vector<Vec2>& path,
                const std::vector<WorldGate>& gates) {
    GameObject* decorNode = engine::makeNode("Decor", strip, {}, {data.mapWidth, ml::canvasH});
    Chunks decor(decorNode, data.mapWidth);
    SceneryDice dice{2024};
    struct Piece {
        float x, y, size;
        std::string sprite;
    };
    std::vector<Piece> pieces;
    for (float x = 40; x < data.mapWidth - 40; x += ml::decorEvery) {
        // Two independent tries per step, so a step can yield no piece, one or two. Pieces are not
        // tested against one another and may overlap, which is why their drawing order matters
        // below.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Vec2 p{x + dice.next() * ml::decorEvery,
                         ml::decorMinY + dice.next() * (ml::decorMaxY - ml::decorMinY)};
            const float size = 74 + dice.next() * 36;
            // The piece stands on p and rises `size` above it: its whole picture keeps off the path.
            const Vec2 centre{p.x, p.y - size / 2 + 10};
            // Half the picture plus half the clearance. Testing against the path also keeps pieces
            // off the stones, since the path runs through them.
            const float room = size / 2 + ml::decorClearance / 2;
            bool clear = true;
            for (const Vec2& q : path)
                if (std::fabs(q.x - centre.x) < room && (q - centre).length() < room) clear = false;
            for (const WorldGate& g : gates)
                if ((g.at - centre).length() < ml::worldGateSize * 0.75f + size / 2) clear = false;
            if (!clear) continue;
            const int world = worldAt(data, p.x);
            const int kind = int(dice.next() * ml::decorKinds) % ml::decorKinds;
            pieces.push_back(
                {p.x, p.y, size, "map_decor_" + std::to_string(world) + "_" + std::to_string(kind)});
        }
    }
    // Sorted by foot height, so within a chunk a piece nearer the viewer covers the one behind it.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& c) { return a.y < c.y; });
    for (const Piece& piece : pieces)
        picture(decor.at(piece.x), "Decor", piece.sprite, decor.local(piece.x, piece.y - piece.size / 2 + 10),
                {piece.size, piece.size});
}

// Only the chunks in view are drawn; the rear layers cull themselves as they follow.
void cullOnScroll(Built& b, engine::ScrollView* view, GameObject* strip) {
    engine::Ref<GameObject> cullRoot(strip);
    engine::Ref<UpgradesAndLevelUI> uiRef(b.ui);
    // Runs when the scroll value changes: the UI gets the value first, then the chunks outside the
    // view are hidden. Both objects are held as Refs, because the view keeps this callback after
    // the builder has returned.
    view->onValueChanged.push_back([cullRoot, uiRef](float v) {
        if (uiRef) uiRef->changesValueOfScroll(v);
        if (!cullRoot) return;
        // The children here are the groups (ground, path passes, decor), and theirs are the
        // chunks. The Stones group holds stones and restaurants directly, so it is left out; the
        // test goes by the name buildStones gives it.
        for (const auto& group : cullRoot->children())
            if (group->name != "Stones")
                engine::cullChildrenOutside(*group, -ml::chunkOverhang, ml::canvasW + ml::chunkOverhang);
    });
}

// A stone of the map: its ring, number, stars, chef, sparkles, key and key badge, and its button.
void buildStone(Built& b, GameObject* stonesNode, const MapStone& s, float half) {
    const Vec2 at{s.x - half, s.y - ml::canvasH / 2};
    if (s.slotKeys > 0) picture(stonesNode, "Gate Flag", "map_gate_sign", at + Vec2{-86, -58}, {110, 110});
    GameObject* o =
        engine::makeNode("Level " + std::to_string(s.level), stonesNode, at, {ml::stoneSize, ml::stoneSize});
    auto* level = o->addComponent<Level>();
    level->requiredKeys = s.requiredKeys;
    level->slotKeys = s.slotKeys;
    level->valueOfScroll = s.scroll;
    level->isAutoKeyAdded = s.autoKey;
    level->levelManager = b.map;
    level->circle = picture(o, "Circle", "map_stone_ring", {0, 0}, {ml::ringSize, ml::ringSize});
    level->selfImage = o->addComponent<engine::Image>("map_node_locked");
    level->text = label(o, "Number", "", {0, -2}, {ml::stoneSize, 56}, ml::numberFont);
    GameObject* stars = engine::makeNode("Stars", o, {0, -ml::stoneSize / 2 - 12}, {120, 50});
    for (int i = 0; i < 3; ++i)
        picture(stars, "Star", "icon_star", {float(i - 1) * 34, i == 1 ? -8.0f : 2.0f},
                {ml::starSize, ml::starSize});
    level->starParent = stars;
    GameObject* chef =
        picture(o, "Chef", "icon_chef", {0, -ml::stoneSize / 2 - 40}, {ml::chefSize, ml::chefSize});
    auto* bob = chef->addComponent<engine::Animation>();
    bob->addClip({"bob", engine::ClipShape::Bob, 1.0f, 8, true});
    bob->playOnStart = "bob";
    level->profilePic = chef;
    GameObject* sparkle = engine::makeNode("Sparkles", o, {0, 0}, {ml::ringSize, ml::ringSize});
    engine::ParticleSettings fx;
    fx.sprites = {"particle_sparkle"};
    fx.ratePerSecond = 5;
    fx.emitRadius = 60;
    fx.speed = 20;
    fx.startSize = 26;
    fx.endSize = 6;
    fx.unscaledTime = true;
    sparkle->addComponent<engine::ParticleEffect>(fx);
    level->particles = sparkle;
    // Unlike the chef's bob and the key's wobble, this clip has no playOnStart: the stone stays
    // still until something plays it.
    auto* pulse = o->addComponent<engine::Animation>();
    pulse->addClip({"pulse", engine::ClipShape::Pulse, 0.9f, 0.09f, true});
    pulse->unscaledTime = true;
    GameObject* key = picture(o, "Key", "icon_key", {40, 34}, {ml::keySize, ml::keySize});
    auto* wobble = key->addComponent<engine::Animation>();
    wobble->addClip({"idle", engine::ClipShape::Wobble, 1.4f, 12, true});
    wobble->playOnStart = "idle";
    level->keyObject = key;
    // The two ends of the key's flight: the counter on the top bar and the key's place on the
    // stone, marked by an empty node that stays behind when the key itself moves.
    level->keyMovePosition = {b.keysIcon, engine::makeNode("Key Rest", o, {40, 34})};
    // A stone without slotKeys keeps keyStatus unset, so code that writes to it has to test it
    // first.
    if (s.slotKeys > 0) {
        GameObject* badge = picture(o, "Key Badge", "map_key_badge", {0, ml::stoneSize / 2 + 20}, {120, 44});
        picture(badge, "Icon", "icon_key", {-34, 0}, {34, 34});
        level->keyStatus = label(badge, "Key Status", "", {14, 0}, {80, 40}, 26);
    }
    level->button = o->addComponent<engine::Button>();
    level->button->addListener([ref = engine::Ref<Level>(level)] {
        if (ref) ref->selectLevel();
    });
    // Stones are appended in file order, so level[i] belongs to data.stones[i]; buildGifts relies
    // on that.
    b.map->level.push_back(level);
}

// The restaurant fronts with their names, then the stones.
void buildStones(Built& b, GameObject* strip, const LevelMapData& data, const std::vector<WorldGate>& gates) {
    const float half = data.mapWidth / 2;
    GameObject* stonesNode = engine::makeNode("Stones", strip, {}, {data.mapWidth, ml::canvasH});
    for (const WorldGate& g : gates) {
        GameObject* gate = engine::makeNode("World Gate " + std::to_string(g.world), stonesNode,
                                            {g.at.x - half, g.at.y - ml::canvasH / 2},
                                            {ml::worldGateSize, ml::worldGateSize});
        picture(gate, "Restaurant", "map_world_gate_" + std::to_string(g.world), {0, 0},
                {ml::worldGateSize, ml::worldGateSize});
        label(gate, "Name", kitchenDesign(g.world)->restaurantName, {0, ml::worldGateSize / 2 + 6}, {300, 40},
              28);
    }
    for (const auto& s : data.stones)
        buildStone(b, stonesNode, s, half);
}

void buildStrip(Built& b, const LevelMapData& data) {
    // How far the strip can scroll; 0 for a map narrower than the canvas. The same range goes to
    // the UI for its three layers and to buildRearLayers for their widths, and the two must agree
    // or a layer would stop short or leave a gap.
    const float range = std::max(0.0f, data.mapWidth - ml::canvasW);
    b.ui->layerRanges = {range, range, range};
    buildRearLayers(b, data, range);
    // From here the pieces go in from back to front: ground, path, decor, stones. The decor needs
    // the finished path and gates to keep clear of them.
    engine::ScrollView* view = nullptr;
    GameObject* strip = buildViewport(b, data, view);
    buildGround(strip, data);
    const std::vector<Vec2> path = buildPath(strip, data);
    const std::vector<WorldGate> gates = worldGates(data);
    buildDecor(strip, data, path, gates);
    cullOnScroll(b, view, strip);
    buildStones(b, strip, data, gates);
}

// Gift boxes on the key gates (see rewards_tuning): each holds its gate's stones up to the next gate and
// opens with the gate's keys; a tap on a closed one tells how many keys it waits for.
void buildGifts(Built& b, const LevelMapData& data) {
    auto* gifts = b.screen->addComponent<GiftManager>();
    b.hub->giftManager = gifts;
    const std::vector<MapStone>& stones = data.stones;
    const size_t count = std::min(stones.size(), b.map->level.size());
    engine::Ref<UpgradesAndLevelUI> ui(b.ui);
    int gates = 0;
    for (size_t i = 1; i < count; ++i) {
        const bool worldGate = stones[i].world != stones[i - 1].world;
        // A gate into a new world is passed over and not counted. The counter goes up as part of
        // the test, so with firstGateWithAGift at 3 the first two counted gates stay without a
        // box, and the third and later ones get one.
        if (stones[i].slotKeys <= 0 || worldGate || ++gates < rewards_tuning::firstGateWithAGift) continue;
        std::vector<GameObject*> held;
        std::vector<Vec2> places;
        // Takes the gate's own stone, then the ones after it until the next gate or world: with
        // gates at 4 and 7 the box holds 4, 5 and 6. The k == i part lets the gate's stone in
        // although it has slotKeys itself.
        for (size_t k = i;
             k < count && (k == i || (stones[k].slotKeys <= 0 && stones[k].world == stones[i].world)); ++k) {
            held.push_back(b.map->level[k]->gameObject());
            places.push_back(held.back()->localPosition);
        }
        const int keys = stones[i].requiredKeys;
        // Boxes are numbered from 1 by the length of the list, so the push at the end of the loop
        // must stay after this call.
        Gift* gift = buildGiftBox(*held.front()->parent(), places.front(), int(gifts->gift.size()) + 1, keys,
                                  held, places, [ui, keys] {
                                      if (ui) ui->giftInformationsShow(keys);
                                  });
        // The box is given its contents as plain objects, and this callback turns one back into a
        // Level. The flag goes up first, so it is already set when playAnimations runs.
        gift->revealLevel = [](GameObject* stone, int levelsDone) {
            Level* level = stone ? stone->getComponent<Level>() : nullptr;
            if (!level) return;
            level->isGiftOpened = true;
            level->playAnimations(levelsDone);
        };
        gifts->gift.push_back(gift);
    }
}

void buildTopBar(Built& b) {
    // Makes one counter and returns its icon, which doubles as the target for things that fly to
    // the bar. The text reaches the UI through the list passed in, so the caller has nothing more
    // to store for it.
    auto counter = [&](const std::string& icon, float x, std::vector<engine::Ref<engine::Text>>& texts) {
        GameObject* bar = picture(b.screen, icon + " bar", "panel_hud", {x, -312}, {190, 60});
        GameObject* i = picture(bar, "Icon", icon, {-78, 0}, {60, 60});
        auto* bounce = i->addComponent<engine::Animation>();
        bounce->addClip({"bounce", engine::ClipShape::Bounce, 0.3f, 0.2f, false});
        texts.push_back(label(bar, "Count", "0", {16, 0}, {130, 44}, layout::bodySize));
        return i;
    };
    b.coinsIcon = counter("icon_coin", -530, b.ui->textForCoins);
    b.gemsIcon = counter("icon_gem", -325, b.ui->textForGems);
    b.keysIcon = counter("icon_key", -120, b.ui->newEateryText);
    b.ui->coinsForShowOnBar.push_back(b.coinsIcon->getComponent<engine::Image>());
    b.ui->gemsForShowOnBar.push_back(b.gemsIcon->getComponent<engine::Image>());
    GameObject* shop = picture(b.screen, "ShopButton", "button_round_green", {446, -300},
                               {layout::roundButton, layout::roundButton}, true);
    picture(shop, "Icon", "icon_shop", {0, -2}, {52, 52});
    onTap(shop, engine::Ref<UpgradesAndLevelUI>(b.ui),
          [](UpgradesAndLevelUI& ui) { ui.clickOnShopButton(); });
    GameObject* home = picture(b.screen, "Home", "button_round_orange", {566, -300},
                               {layout::roundButton, layout::roundButton}, true);
    picture(home, "Icon", "icon_home", {0, 0}, {52, 52});
    onTap(home, engine::Ref<UpgradesAndLevelUI>(b.ui), [](UpgradesAndLevelUI& ui) { ui.goToMainMenu(); });
}

void buildFlyIn(Built& b) {
    // Makes a ring of `count` empty places and as many hidden icons, so icon i can be paired with
    // child i of the returned node. For 8 coins the angle step is 45 degrees: place 0 is 46 to the
    // right, place 2 is 46 below the centre.
    auto group = [&](const std::string& name, const std::string& sprite, int count, float radius,
                     std::vector<engine::Ref<GameObject>>& icons) {
        GameObject* places = engine::makeNode(name + " Places", b.screen, {0, 0});
        for (int i = 0; i < count; ++i) {
            const float a = float(i) * 6.2831853f / float(count);
            engine::makeNode("Place", places, {radius * std::cos(a), radius * std::sin(a)});
            GameObject* icon = picture(b.screen, name, sprite, {0, 0}, {52, 52});
            icon->setActive(false);
            icons.push_back(icon);
        }
        return places;
    };
    b.map->coinsForAnimationPos = group("Fly Coin", "icon_coin", 8, 46, b.map->coinsForAnimation);
    b.map->gemsForAnimationPos = group("Fly Gem", "icon_gem", 4, 24, b.map->gemsForAnimation);
    b.map->coinsTarget = b.coinsIcon;
    b.map->gemsTarget = b.gemsIcon;
}

// Shows `otherwise` exactly while `shown` is hidden: two texts that share one place.
class ShowOneOf : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ShowOneOf)
    engine::Ref<GameObject> shown, otherwise;
    // Acts only when the two are both shown or both hidden, so setActive is not called on a
    // settled pair. The component has to sit on a third object that stays active, or its update
    // would stop along with the hidden text.
    void update() override {
        if (shown && otherwise && otherwise->activeSelf() == shown->activeSelf())
            otherwise->setActive(!shown->activeSelf());
    }
};

void buildSpinner(Built& b) {
    GameObject* backdrop =
        picture(b.screen, "Key Spinner Backdrop", "dim", {0, 0}, {ml::canvasW, ml::canvasH}, true);
    backdrop->setActive(false);
    GameObject* panel = engine::makeNode("Key Spinner", backdrop, {0, 0}, {ml::canvasW, ml::canvasH});
    panel->setActive(false);
    auto* spinner = panel->addComponent<SpinnerKey>();
    spinner->Parent_obj = backdrop;
    b.map->Parent_SpinWheel = backdrop;
    b.map->KeyWheelSpinner = panel;

    engine::Text* title =
        label(panel, "Title", "Spin to find the key!", {0, -264}, {800, 44}, 34, layout::saffron);
    GameObject* wheel = picture(panel, "Wheel", "key_wheel", {0, 0}, {400, 400});
    spinner->SpinnerWheel = wheel;
    auto* probe =
        picture(panel, "Pointer", "key_wheel_pointer", {0, -196}, {70, 84})->addComponent<KeyCollider>();
    spinner->keyCollider = probe;
    constexpr int segments = SpinnerKey::kSegments;
    for (int k = 0; k < segments; ++k) {
        // Segments read 1, 2, 3, 1, 2, 3 and so on round the wheel. The same digit is the node's
        // name, so name and drawn number must stay in step.
        const std::string sub = std::to_string(k % 3 + 1);
        // Turns the point straight above the hub clockwise by the segment's angle. If there were
        // 12 segments, number 3 would be at 90 degrees, so at (118, 0), right of the hub.
        const Vec2 mid = engine::rotateClockwise({0, -118}, float(k) * 360.0f / segments);
        GameObject* segment = engine::makeNode(sub, wheel, mid, {90, 90});
        auto* number =
            label(segment, "Number", sub, {0, 0}, {90, 70}, 56, engine::Color::rgba(255, 255, 255));
        number->outlineWidth = 4;
        picture(segment, "Key", "icon_key", {0, 46}, {34, 34});
        // A child of the segment, 0.27 of its radius further out: 118 * 1.27 is about 150 from the
        // wheel's centre. It turns with the wheel, while the pointer's probe is not part of the
        // wheel.
        probe->colliders.push_back(engine::makeNode("Collider", segment, mid * 0.27f));
    }
    picture(panel, "Hub", "key_wheel_hub", {0, 0}, {110, 110});

    auto button = [&](const std::string& name, const std::string& text, const std::string& colour) {
        GameObject* o = picture(panel, name, "button_" + colour, {0, 294}, {260, 92}, true);
        label(o, "Label", text, {0, -4}, {240, 70}, layout::buttonLabelSize);
        return o;
    };
    GameObject* spin = button("SpinButton", "SPIN", "green");
    spinner->glow_spin_sp = picture(spin, "Glow", "spotlight", {0, 0}, {300, 140});
    // The label was child 0 and the glow came after it; moving the label to 1 puts it back on top
    // of the glow.
    spin->child(0)->setSiblingIndex(1);
    auto* idle = spin->addComponent<engine::Animation>();
    idle->addClip({"idle", engine::ClipShape::Pulse, 0.8f, 0.07f, true});
    onTap(spin, engine::Ref<SpinnerKey>(spinner), [](SpinnerKey& s) { s.StartSpinging(); });
    spinner->spin_btn = spin->getComponent<engine::Button>();
    GameObject* ok = button("OkButton", "OK", "orange");
    spinner->okBtn = ok->addComponent<engine::Button>();
    // Back is the OK of a spin that has landed; before that the spin is the only way on.
    backdrop->addComponent<engine::Modal>()->back = spinner->okBtn;

    // Above the wheel's pointer (its tip reaches up to y -238), not over it.
    spinner->appreciation_txt = label(panel, "Appreciation", "", {0, -284}, {900, 60}, 50, layout::saffron);
    // The spin's result takes the title's place rather than being drawn over it.
    auto* swap = panel->addComponent<ShowOneOf>();
    swap->shown = spinner->appreciation_txt->gameObject();
    swap->otherwise = title->gameObject();
    spinner->statement_txt = label(panel, "Statement", "", {0, 224}, {900, 40}, 30);
    spinner->chef_1 = picture(panel, "Chef 1", "icon_chef", {-400, 40}, {190, 190});
    spinner->chef_2 = picture(panel, "Chef 2", "icon_happy", {400, 40}, {190, 190});
    for (GameObject* chef : {spinner->chef_1.get(), spinner->chef_2.get()})
        chef->addComponent<engine::Animation>()->addClip(
            {"cheer", engine::ClipShape::Bounce, 0.5f, 0.15f, true});
    spinner->first_key_text = {"Right away!", "First job, first key!", "Lucky start!"};
    spinner->second_key_text = {"Nice spin!", "Halfway there!", "Great spin!"};
    spinner->third_key_text = {"Save the best for last!", "The big finish!", "Worth the wait!"};
    engine::ParticleSettings confetti;
    confetti.sprites = {"particle_confetti", "particle_star"};
    confetti.burst = 40;
    confetti.ratePerSecond = 0;
    confetti.loop = false;
    confetti.speed = 260;
    confetti.spreadDegrees = 70;
    confetti.gravity = {0, 300};
    confetti.lifetime = 1.6f;
    confetti.startColor = engine::Color::rgba(255, 200, 80);
    spinner->congratulations_par = engine::makeNode("Confetti", panel, {0, -120}, {10, 10})
                                       ->addComponent<engine::ParticleEffect>(confetti);
}

void buildTargetScreen(Built& b) {
    namespace tl = ml::target_layout;
    UpgradesAndLevelUI* ui = b.ui;
    DialogParts d = DialogFactory::build(b.screen, "targetScreen", "LEVEL 1 - 1", ml::targetPanel);
    DialogFactory::closeWith(d, ui);
    ui->targetScreen = d.panel;
    ui->textForLevelNumber = d.title;

    GameObject* track = picture(d.panel, "Counter Track", "bar_track", {0, tl::starsY}, {260, 22});
    auto* fill = picture(track, "Fill", "bar_fill_green", {0, 0}, {250, 14})->getComponent<engine::Image>();
    fill->fillMethod = engine::FillMethod::Horizontal;
    ui->fillerOfLevelCounter = fill;
    for (int i = 0; i < 3; ++i) {
        const float x = float(i - 1) * 130;
        GameObject* slot =
            picture(d.panel, "Star " + std::to_string(i + 1), "star_big_empty", {x, tl::starsY}, {84, 84});
        // The full star lies over the empty one as its child, so hiding the child is enough to
        // show the star as not yet earned.
        picture(slot, "Inner", "star_big", {0, 0}, {84, 84});
        ui->levelCounterStars.push_back(slot);
        GameObject* key =
            picture(d.panel, "Key " + std::to_string(i + 1), "icon_key", {x + 38, tl::starsY - 32}, {46, 46});
        key->setActive(false);
        ui->keysOnLevelTarget.push_back(key);
    }

    GameObject* goal = picture(d.panel, "Target", "panel_hud", {-150, tl::goalY}, {230, 100});
    const char* icons[] = {"icon_coin", "icon_dish", "icon_thumbs_up"};
    for (int i = 0; i < 3; ++i)
        ui->targetedIcons[size_t(i)] = picture(goal, "Target Icon", icons[i], {-62, 0}, {76, 76});
    ui->targetText = label(goal, "Target Number", "", {36, 0}, {130, 70}, 52);
    ui->timer = picture(d.panel, "Clock", "panel_hud", {80, tl::goalY}, {170, 100});
    picture(ui->timer.get(), "Icon", "icon_clock", {-44, 0}, {64, 64});
    ui->timerText = label(ui->timer.get(), "Seconds", "", {30, 0}, {100, 60}, 38);
    ui->sideTarget = picture(d.panel, "Side Target", "panel_hud", {235, tl::goalY}, {110, 100});
    // Index 0 is left without a picture, so the pictures count from 1: icon_no_angry is 1,
    // icon_no_burn 2 and icon_no_bin 3.
    ui->sideTargetImages.push_back(nullptr);
    for (const char* s : {"icon_no_angry", "icon_no_burn", "icon_no_bin"})
        ui->sideTargetImages.push_back(picture(ui->sideTarget.get(), "Side Icon", s, {0, 0}, {78, 78}));

    ui->notificationText = DialogFactory::addText(d, "Sentence", "", {0, tl::sentenceY}, 640, 2);
    ui->notificationText->fontSize = 28;

    GameObject* play = DialogFactory::addButton(d, "PlayButton", "PLAY", {0, tl::buttonsY})->gameObject();
    play->size = {280, 100};
    onTap(play, engine::Ref<UpgradesAndLevelUI>(ui),
          [](UpgradesAndLevelUI& s) { s.clickOnPlayButtonOfTargetScreen(); });
    ui->playButton = play;
    // PLAY starts centred, covering -140 to 140. The upgrade button covers -280 to -20 and would
    // overlap it, so this node marks the place at 150, where PLAY covers 10 to 290 and the two fit
    // side by side.
    ui->placeOfPlayButton = engine::makeNode("Play Place", d.panel, {150, tl::buttonsY});
    GameObject* upgrade =
        DialogFactory::addButton(d, "UpgradeButton", "UPGRADE", {-150, tl::buttonsY}, "orange")->gameObject();
    upgrade->size = {260, 100};
    onTap(upgrade, engine::Ref<UpgradesAndLevelUI>(ui), [](UpgradesAndLevelUI& s) { s.openUpgradeWindow(); });
    // A red badge on the button's corner, as a phone shows news.
    GameObject* mark = picture(upgrade, "Exclamation", "badge_count", {112, -42}, {54, 54});
    label(mark, "Mark", "!", {0, -2}, {54, 54}, 38, engine::Color::rgba(255, 255, 255));
    auto* bounce = mark->addComponent<engine::Animation>();
    bounce->addClip({"bounce", engine::ClipShape::Bounce, 0.6f, 0.25f, true});
    bounce->unscaledTime = true;
    auto* exclaimation = mark->addComponent<ExclaimationAnimationHandler>();
    exclaimation->animationOfUpgradeButton = bounce;
    exclaimation->upgradeAndLevelUI = ui;
    ui->exclaimationOfUpgradeButton = exclaimation;
    upgrade->setActive(false);
    ui->upgradeButton = upgrade;
}

// The boosts to arm for the coming level, on a shelf of the target screen; their buy and locked dialogs
// go over the target screen, and the buy dialog's way to the shop comes back to it.
void buildTargetBoosts(Built& b) {
    UpgradesAndLevelUI* ui = b.ui;
    // targetScreen must be built already. The boost dialogs hang on a later sibling and not in the
    // panel itself, which is what lets them cover it.
    GameObject* panel = ui->targetScreen.get();
    GameObject* shelf =
        picture(panel, "Boost Shelf", "panel_hud", {0, ml::target_layout::boostsY}, ml::target_layout::shelf);
    GameObject* tab =
        picture(shelf, "Caption", "panel_title", {0, -ml::target_layout::shelf.y / 2 - 4}, {190, 42});
    label(tab, "Text", "BOOSTS", {0, -2}, {180, 36}, 24, engine::Color::rgba(255, 255, 255));
    GameObject* dialogs = engine::makeNode("Boost Dialogs", b.screen, {0, 0});
    BoostPanel boosts = buildBoostPanel(shelf, {0, 0}, dialogs, ui);
    boosts.manager->shopReturnDialogue = panel;
    ui->boostManager = boosts.manager;
}

// The upgrade windows open from the target screen and go back to it; they are laid out on the canvas.
void buildUpgrades(Built& b) {
    // Shifted by half the canvas up and left, so children can use canvas coordinates from the top
    // left corner: on 1280 x 720, a child at (640, 360) lands in the middle.
    GameObject* canvas = engine::makeNode("Upgrades", b.screen, {-ml::canvasW / 2, -ml::canvasH / 2});
    b.ui->upgradeScreen = buildUpgradeWindows(canvas, b.ui, b.ui->targetScreen.get());
}

// The chef who asks for the upgrade button, and the hand that points at a boost offered for free.
void buildPrompts(Built& b) {
    GameObject* canvas = engine::makeNode("Prompts", b.screen, {-ml::canvasW / 2, -ml::canvasH / 2});
    Tutorial* tutorial = buildTutorialOverlay(canvas);
    tutorial->objectsForTutorial = {b.ui->upgradeButton};
}

void buildInfoDialogs(Built& b) {
    UpgradesAndLevelUI* ui = b.ui;
    DialogParts info = DialogFactory::build(b.screen, "infoDialogue", "HOLD ON!", ml::infoPanel);
    DialogFactory::closeWith(info, ui);
    ui->infoDialogue = info.panel;
    ui->infoDialogueText = DialogFactory::addText(info, "Message", "", {0, -30}, 500, 4);
    GameObject* ok = DialogFactory::addButton(info, "OkButton", "OK", {0, 120})->gameObject();
    onTap(ok, engine::Ref<UpgradesAndLevelUI>(ui),
          [panel = engine::Ref<GameObject>(info.panel)](UpgradesAndLevelUI& s) {
              s.clickOnCrossOfDialogues(panel.get());
          });
    // Stands on the same place as OK and is added later, so it covers OK while it is shown; it
    // starts hidden.
    GameObject* energy =
        DialogFactory::addButton(info, "GetEnergyButton", "GET ENERGY", {0, 120}, "blue")->gameObject();
    energy->setActive(false);
    onTap(energy, engine::Ref<UpgradesAndLevelUI>(ui),
          [](UpgradesAndLevelUI& s) { s.clickOnGetEnergyButton(); });
    ui->getEnergyButton = energy;

    DialogParts job = DialogFactory::build(b.screen, "noJobAvaiableDialogue", "ALL DONE!", ml::infoPanel);
    DialogFactory::closeWith(job, ui);
    ui->noJobAvaiableDialogue = job.panel;
    DialogFactory::addIcon(job, "Chef", "icon_chef", {0, -70}, {110, 110});
    DialogFactory::addText(
        job, "Message", "No job available here: all three jobs of this level are done. On to the next level!",
        {0, 40}, 500, 2);
    GameObject* jobOk = DialogFactory::addButton(job, "OkButton", "OK", {0, 130})->gameObject();
    onTap(jobOk, engine::Ref<UpgradesAndLevelUI>(ui),
          [](UpgradesAndLevelUI& s) { s.clickOnOkbuttonOfFindJob(); });

    DialogParts soon = DialogFactory::build(b.screen, "comingSoonDialogue", "COMING SOON!", ml::infoPanel);
    DialogFactory::closeWith(soon, ui);
    ui->comingSoonDialogue = soon.panel;
    DialogFactory::addIcon(soon, "Chef", "icon_chef", {0, -70}, {110, 110});
    DialogFactory::addText(
        soon, "Message", "You have cooked your way down the whole street! New restaurants are on their way.",
        {0, 40}, 500, 2);
    GameObject* soonOk = DialogFactory::addButton(soon, "OkButton", "OK", {0, 130})->gameObject();
    onTap(soonOk, engine::Ref<UpgradesAndLevelUI>(ui),
          [panel = engine::Ref<GameObject>(soon.panel)](UpgradesAndLevelUI& s) {
              s.clickOnCrossOfDialogues(panel.get());
          });
}

void buildLoading(Built& b) {
    GameObject* loading = picture(b.screen, "Loading", "dim", {0, 0}, {ml::canvasW, ml::canvasH}, true);
    loading->setActive(false);
    loading->addComponent<engine::Modal>(); // the way is chosen: back waits for the next screen
    // A solid card: the map and whatever was open on it stay out of sight behind the dim.
    GameObject* card = picture(loading, "Card", "panel_dialog", {0, 20}, {940, 420});
    engine::Text* caption = label(card, "Caption", "Loading...", {0, -130}, {820, 60}, layout::headingSize);
    picture(card, "Track", "bar_track", {0, -40}, {560, 44});
    auto* fill = picture(card, "Fill", "bar_fill_green", {0, -40}, {546, 32})->getComponent<engine::Image>();
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0;
    engine::Text* percent = label(card, "Percent", "0%", {0, 20}, {300, 50}, 34);
    b.hub->LoadingText = percent;
    b.hub->LoadingCaption = caption;
    for (int k = 0; k < kitchenCount(); ++k)
        b.hub->kitchenNames.push_back(kitchenDesign(k)->restaurantName);
    // The hub and the UI get the same caption, percent, bar and screen, so either can run the
    // loading display, and a change made by one shows for the other.
    b.ui->loadingCaption = caption;
    b.ui->loadingPercent = percent;
    b.ui->tipsText = label(card, "Tip", "", {0, 110}, {840, 80}, layout::bodySize);
    b.ui->Tips = {"Tip: serve the most impatient customer first.",
                  "Tip: a stove that glows red is about to burn its food!",
                  "Tip: keys open new levels. Play every job of a level to find its key.",
                  "Tip: serving dishes back to back builds a combo for extra coins.",
                  "Tip: the side target pays off: keep customers happy and nothing burnt."};
    b.hub->loadingScreen = loading;
    b.hub->fillLoadingImage = fill;
    b.ui->loadingScreen = loading;
    b.ui->loadingFill = fill;
}

// What a tap in the middle of the screen would reach: the map itself (or nothing), something of the map's
// own screen over it (a dialog, the key spinner, the target screen), or an overlay of the game's services
// that lies over every scene (an advert, the save notice).
enum class Cover { Map, Screen, Service };
// Walks from the hit object up through its parents, and the first match decides. A stone lies
// inside the viewport, so it counts as Map; a chain that meets neither the viewport nor the
// service root is a Screen. With nothing hit, the map counts as open.
Cover coverOfTheMap(const GameObject* viewport) {
    engine::Engine& e = engine::Engine::get();
    GameObject* hit = e.hitTest({ml::canvasW / 2, ml::canvasH / 2});
    for (GameObject* o = hit; o; o = o->parent()) {
        if (o == viewport) return Cover::Map;
        if (o == &e.persistentRoot()) return Cover::Service;
    }
    return hit ? Cover::Screen : Cover::Map;
}

// The daily wheel opens by itself only on a map at rest: nothing of the map's over it and no finger down
// (either ends the wait for this visit); it waits while the coins of a win fly in, while a gift box opens
// and while an advert is up.
void letTheWheelWaitItsTurn(const MapRewards& rewards, const Built& b) {
    // Without map data no strip is built and the list of views is empty, so the wheel's two tests
    // are left as they were.
    if (!rewards.wheel || b.map->scrollValueBar.empty()) return;
    engine::Ref<GameObject> viewport(b.map->scrollValueBar.front()->gameObject());
    rewards.wheel->isScreenTaken = [viewport] {
        return engine::Engine::get().isPressing() || coverOfTheMap(viewport.get()) == Cover::Screen;
    };
    rewards.wheel->isScreenAnimating = [viewport, map = engine::Ref<LevelManager>(b.map),
                                        gifts = b.hub->giftManager] {
        return (map && map->isFlyInPlaying()) || (gifts && gifts->isOpening()) ||
               coverOfTheMap(viewport.get()) == Cover::Service;
    };
}

// The target screen's cup-cake chip opens the oven's panel, which then draws over the target screen (and
// still under the information, energy and shop dialogs).
void addCupCakesToTheTargetScreen(const MapRewards& rewards, const Built& b) {
    GameObject* panel = rewards.ovenPanel;
    GameObject* target = b.ui->targetScreen.get();
    if (!panel || !panel->parent() || !target || !target->parent()) return;
    GameObject* backdrop = panel->parent();
    backdrop->setParent(b.screen, /*keepWorldPosition=*/true);
    // Read after the move to the screen, since both backdrops must be siblings for the index to
    // mean anything. Adding 1 puts the oven directly above the target screen and below what was
    // built after it.
    backdrop->setSiblingIndex(target->parent()->siblingIndex() + 1);
    buildCupCakeChip(*target, {-262, ml::target_layout::starsY + 26}, panel, b.ui);
}

} // namespace

void buildLevelMap(GameObject& root) {
    addGameServices(root);
    Built b;
    b.screen = engine::createObject("Levels Upgrades", &root);
    b.screen->localPosition = {ml::canvasW / 2, ml::canvasH / 2};
    b.screen->size = {ml::canvasW, ml::canvasH};
    // The three components are linked to one another before the builders run, as those reach them
    // through Built and some read their values straight away.
    b.ui = b.screen->addComponent<UpgradesAndLevelUI>();
    b.hub = b.screen->addComponent<LevelAndUpgradeManager>();
    b.map = b.screen->addComponent<LevelManager>();
    b.hub->upgradesAndLevelUI = b.ui;
    b.hub->levelManager = b.map;
    b.ui->levelAndUpgradeManager = b.hub;
    b.map->manager = b.hub;

    std::shared_ptr<const LevelMapData> data = mapData();
    // The top bar's counters are built after the strip so they draw over it; the strip needs the key
    // counter as the key's flight target, so the bar is laid out first on a holder placed later.
    GameObject* barHolder = engine::makeNode("Top Bar", b.screen, {0, 0});
    {
        GameObject* screen = b.screen;
        // buildTopBar attaches to b.screen, so the field points at the holder for this one call
        // and is put back right after.
        b.screen = barHolder;
        buildTopBar(b);
        b.screen = screen;
    }
    if (data) {
        buildStrip(b, *data);
        buildGifts(b, *data);
    }
    // Moves the bar above the strip; what is added to the screen from here on stands after the bar
    // and so covers it.
    barHolder->setAsLastSibling();
    buildFlyIn(b);
    // The daily wheel, the cup-cake oven and the achievements, under the key spinner and the target screen.
    const MapRewards rewards = addMapRewards(*b.screen, b.ui);
    buildSpinner(b);
    buildTargetScreen(b);
    // Upgrades, boosts and prompts read fields that buildTargetScreen sets, so they follow it. The
    // upgrade windows come before the boost dialogs in drawing order.
    buildUpgrades(b);
    buildTargetBoosts(b);
    buildInfoDialogs(b);
    // Energy on the top bar, the shop; their dialogs above everything but the loading screen.
    GameObject* dialogs = engine::makeNode("Dialogs", b.screen, {0, 0});
    // The pill joins the bar, but its dialogs go to the later node, so they open over the target
    // screen and the dialogs built before.
    b.hub->energyHandler = buildEnergy(b.screen, barHolder, {150, -312}, dialogs, b.ui).handler;
    ShopParts shop = buildShop(b.screen, dialogs, b.ui);
    // The boosts and the upgrade windows had to be built before the shop to lie under it, so they
    // get their link to it only now.
    BoostsManager::of(*b.ui)->shop = shop.shop;
    b.ui->upgradeScreen->shop = shop.shop;
    buildPrompts(b);
    // The back key goes home, as the home button does.
    b.ui->onBackWithoutExitDialogue = [ui = engine::Ref<UpgradesAndLevelUI>(b.ui)] {
        if (ui) ui->goToMainMenu();
    };
    // Last of the full-screen layers, so it covers the rest, dialogs included.
    buildLoading(b);
    letTheWheelWaitItsTurn(rewards, b);
    addCupCakesToTheTargetScreen(rewards, b);
}
