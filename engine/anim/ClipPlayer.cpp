/*
 * Walks a playhead through the current clip and turns its position into callbacks, a transform and
 * a picture. advance() scales the step and gives it to move(), which cuts it at the clip's end,
 * fires events through fireEvents() and lets finishPass() pick the queued clip, a wrap or the
 * stop; then the pose is applied and shown. A walk remembers the serial it began with and gives
 * up, leaving the state alone, when a callback has changed it. The raw clip and frame pointers
 * lead into the set held by clips, so replacing the set must clear them.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/ClipSet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

namespace engine {

ClipPlayer::ClipPlayer() : clips(std::make_shared<ClipSet>()) {}

void ClipPlayer::setClips(std::shared_ptr<const ClipSet> set) {
    clips = set ? std::move(set) : std::make_shared<ClipSet>();
    shownFrame = nullptr;
    current = nullptr;
    queued = nullptr;
    running = false;
    playhead = 0;
    ++serial;
}

// The same frame name may now stand for another picture, so shownFrame is forgotten to get show()
// past its early return.
void ClipPlayer::setSprites(std::map<std::string, std::shared_ptr<Sprite>, std::less<>> pictures) {
    sprites = std::move(pictures);
    shownFrame = nullptr;
    show();
}

void ClipPlayer::start() {
    renderer = getComponent<SpriteRenderer>();
    shownFrame = nullptr;
    takeRest();
    show();
}

// Taken only once: reading the transform again after a pose was applied would make that pose the
// rest, and offsets would add up.
void ClipPlayer::takeRest() {
    if (!restTaken) {
        restTaken = true;
        restPosition = transform().localPosition();
        restScale = transform().localScale();
    }
}

void ClipPlayer::show() {
    if (current == nullptr || (sprites.empty() && current->tint.empty())) {
        return;
    }
    // Most steps stay on the same frame of an untinted clip: nothing new to show.
    const std::string& frame = sprite();
    if (&frame == shownFrame && current->tint.empty()) {
        return;
    }
    const auto shown = renderer.lock();
    if (!shown) {
        return;
    }
    // Noted only once a renderer is at hand, so a frame that could not be shown is tried again by
    // the next show().
    shownFrame = &frame;
    if (const auto it = sprites.find(frame); it != sprites.end()) {
        shown->sprite = it->second;
    }
    shown->color = tint();
}

void ClipPlayer::applyPose() {
    if (current == nullptr) {
        return;
    }
    takeRest();
    // Only a clip that moves or sizes its object touches the transform, and the next clip
    // puts it back to rest, so objects posed by other code keep their place.
    if (!current->offset.empty() || !current->scale.empty()) {
        // Worked out from the rest pose, not from the present transform, so repeated calls do not
        // build up: rest scale 2 with a key of 1.5 gives 3 each time.
        const Vector3 size = scale();
        transform().setLocalPosition(restPosition + offset());
        transform().setLocalScale({restScale.x * size.x, restScale.y * size.y, restScale.z * size.z});
        posed = true;
    } else if (posed) {
        transform().setLocalPosition(restPosition);
        transform().setLocalScale(restScale);
        posed = false;
    }
}

bool ClipPlayer::play(const std::string& name, bool loop) {
    const Clip* clip = lookup(name);
    if (clip == nullptr) {
        return false;
    }
    begin(*clip, loop);
    return true;
}

bool ClipPlayer::play(const std::string& name) {
    return play(name, looping);
}

bool ClipPlayer::queue(const std::string& name, bool loop) {
    const Clip* clip = lookup(name);
    if (clip == nullptr) {
        return false;
    }
    if (!running) {
        begin(*clip, loop);
    } else {
        queued = clip;
        queuedLoop = loop;
    }
    return true;
}

void ClipPlayer::stop() {
    running = false;
    queued = nullptr;
    ++serial;
}

void ClipPlayer::setTimeScale(float value) {
    speed = std::max(value, 0.0f);
}

const std::string& ClipPlayer::clipName() const {
    static const std::string none;
    return current != nullptr ? current->name : none;
}

const std::string& ClipPlayer::sprite() const {
    static const std::string none;
    return current != nullptr ? current->spriteAt(playhead) : none;
}

Color ClipPlayer::tint() const {
    return current != nullptr ? current->tintAt(playhead) : Color::white();
}

Vector3 ClipPlayer::offset() const {
    return current != nullptr ? current->offsetAt(playhead) : Vector3::zero();
}

Vector3 ClipPlayer::scale() const {
    return current != nullptr ? current->scaleAt(playhead) : Vector3::one();
}

void ClipPlayer::advance(float seconds) {
    // The negated comparisons also turn away NaN, which would fail a plain "<= 0" test.
    if (!running || current == nullptr || !(seconds > 0) || !(speed > 0)) {
        return;
    }
    move(seconds * speed, serial);
    // Posed as the advance leaves it, so what the owner's step reads of the object (a unit's hit
    // point on its body) is the same whatever the frames drawn in between.
    applyPose();
    show();
}

// With a looping clip of 0.6, the playhead at 0.5 and 0.3 to go, the first round fires [0.5, 0.6]
// and keeps 0.2; after the wrap the second fires [0, 0.2) and leaves the playhead at 0.2.
void ClipPlayer::move(float remaining, unsigned mine) {
    while (remaining > 0) {
        const float end = playhead + remaining;
        if (end < current->duration) {
            if (fireEvents(playhead, end, false, mine)) {
                // Set after the callbacks, so time() read inside onEvent gives the start of the
                // stretch, not the event's time.
                playhead = end;
            }
            return;
        }
        remaining = end - current->duration;
        if (!fireEvents(playhead, current->duration, true, mine)) {
            return;
        }
        playhead = current->duration;
        if (!finishPass(mine)) {
            return;
        }
    }
}

void ClipPlayer::begin(const Clip& clip, bool loop) {
    current = &clip;
    looping = loop;
    queued = nullptr;
    running = true;
    playhead = 0;
    ++serial;
    applyPose();
    show();
}

bool ClipPlayer::fireEvents(float from, float to, bool toEnd, unsigned mine) {
    const Clip& clip = *current;
    for (const ClipEvent& event : clip.events) {
        if (event.time < from) {
            continue;
        }
        // Breaking off relies on events sorted by time. An event exactly at the end of a step is
        // left to the next one, which includes its start, so it fires once.
        if (event.time > to || (event.time == to && !toEnd)) {
            break;
        }
        if (onEvent) {
            const std::shared_ptr<const ClipSet> keep = holdClips();
            onEvent(clip.name, event.name);
            if (serial != mine) {
                return false;
            }
        }
    }
    return true;
}

bool ClipPlayer::finishPass(unsigned mine) {
    if (onComplete) {
        const std::shared_ptr<const ClipSet> keep = holdClips();
        onComplete(current->name);
        if (serial != mine) {
            return false;
        }
    }
    // A queued clip wins over looping. The serial stays as it was, so the running move() carries
    // on with the new clip.
    if (queued != nullptr) {
        // The advance goes on into the queued clip with what is left of the step.
        current = queued;
        looping = queuedLoop;
        queued = nullptr;
        playhead = 0;
        return true;
    }
    // A clip of no length cannot wrap: it would never use up the step.
    if (looping && current->duration > 0) {
        playhead = 0;
        return true;
    }
    running = false;
    return false;
}

const Clip* ClipPlayer::lookup(const std::string& name) const {
    const Clip* clip = clips->find(name);
    if (clip == nullptr && clips->firstMiss(name)) {
        spdlog::warn("ClipPlayer on {}: no clip \"{}\"", gameObject().name(), name);
    }
    return clip;
}

} // namespace engine
