#include "stations/KitchenBuilding.h"

#include "art/SpriteRecipes.h"
#include "kitchen/Dustbin.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "state/GameEconomy.h"

namespace kitchen_build {

using engine::GameObject;
using engine::Vec2;

// The look of upgrade step `level`: the art's "_up1" / "_up2" variant when there is one, else the base.
std::string lookOf(const std::string& base, int level) {
    if (level <= 0) return base;
    std::string upgraded = base + "_up" + std::to_string(level);
    return art::findRecipe(upgraded) ? upgraded : base;
}

std::vector<std::string> looksOf(const std::string& base) {
    return {lookOf(base, 0), lookOf(base, 1), lookOf(base, 2)};
}

GameObject* node(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* o = engine::createObject(name, parent);
    o->localPosition = at;
    return o;
}

// A station's place on the counter: it carries the scale, so the station itself stays at scale 1 (plates and
// makers tween their own scale back to 1).
GameObject* spot(const std::string& name, GameObject* parent, Vec2 at, float scale) {
    GameObject* o = node(name, parent, at);
    o->localScale = engine::Vec3::one(scale);
    return o;
}

GameObject* picture(const std::string& name, GameObject* parent, Vec2 at, const std::string& sprite,
                    bool catchesTaps) {
    GameObject* o = node(name, parent, at);
    auto* image = o->addComponent<engine::Image>(sprite);
    image->setNativeSize();
    image->tapTarget = catchesTaps;
    return o;
}

// "Click Item" for every tappable; cooked food also breathes while it waits on the grill (its first clip).
void addClips(GameObject* o, bool sizzles) {
    auto* animation = o->addComponent<engine::Animation>();
    if (sizzles) animation->addClip({"Sizzle", engine::ClipShape::Pulse, 0.9f, 0.05f, true});
    animation->addClip({"Click Item", engine::ClipShape::Pulse, 0.22f, 0.14f, false});
}

GameObject* sparkle(GameObject* parent) {
    GameObject* o = node("UnlockSparkle", parent, {0, 0});
    engine::ParticleSettings s;
    s.sprites = {"particle_sparkle"};
    s.ratePerSecond = 0;
    s.burst = 16;
    s.loop = false;
    s.lifetime = 0.8f;
    s.speed = 120;
    s.spreadDegrees = 360;
    s.startSize = 30;
    s.endSize = 6;
    o->addComponent<engine::ParticleEffect>(s);
    o->setActive(false);
    return o;
}

GameObject* vapour(const std::string& name, GameObject* parent, Vec2 at, bool smoke) {
    GameObject* o = node(name, parent, at);
    engine::ParticleSettings s;
    s.sprites = {smoke ? "particle_smoke" : "particle_steam"};
    s.ratePerSecond = smoke ? 9 : 6;
    s.lifetime = smoke ? 1.6f : 1.3f;
    s.speed = smoke ? 50 : 38;
    s.spreadDegrees = 22;
    s.emitRadius = 34;
    s.startSize = smoke ? 40 : 32;
    s.endSize = smoke ? 96 : 70;
    s.startColor = smoke ? engine::Color::rgba(80, 74, 70, 230) : engine::Color::rgba(255, 255, 255, 190);
    s.endColor = smoke ? engine::Color::rgba(120, 114, 108, 0) : engine::Color::rgba(255, 255, 255, 0);
    s.playOnAwake = true;
    o->addComponent<engine::ParticleEffect>(s);
    o->setActive(false);
    return o;
}

// A warning mark beside a stove for food that has burnt: a flame on a round badge, so burning reads by
// shape as well as by the smoke's colour.
GameObject* burntMark(GameObject* stove) {
    GameObject* mark = picture("BurntMark", stove, {-62, -60}, "button_round_red", false);
    mark->size = {80, 80};
    GameObject* flame = picture("Flame", mark, {0, -2}, "icon_fire", false);
    flame->size = {54, 54};
    mark->setActive(false);
    return mark;
}

// The round countdown over a station: the dial, its filling ring (child 0) and an icon (child 1).
GameObject* ringTimer(GameObject* parent, Vec2 at, const std::string& ring, const std::string& icon) {
    GameObject* t = picture("Timer", parent, at, "timer_back", false);
    GameObject* r = picture("Ring", t, {0, 0}, ring, false);
    auto* fill = r->getComponent<engine::Image>();
    fill->fillMethod = engine::FillMethod::Radial;
    fill->fillAmount = 0;
    picture("Icon", t, {0, 0}, icon, false);
    t->localScale = engine::Vec3::one(0.7f);
    t->setActive(false);
    return t;
}

int price(int (GameEconomy::*getter)() const) {
    return (engine::service<GameEconomy>().*getter)();
}

Dustbin* dustbin(const std::string& name, GameObject* parent, Vec2 at, float scale, Table* table) {
    GameObject* place = spot(name + "Spot", parent, at, scale);
    GameObject* o = picture(name, place, {0, 0}, "dustbin", false);
    auto* bin = o->addComponent<Dustbin>();
    bin->table = table;
    bin->openAndCloseImages = {"dustbin", "dustbin_open"};
    return bin;
}

} // namespace kitchen_build
