#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class ClipSet;
class Sprite;
class SpriteRenderer;

// Plays one clip of a unit's ClipSet at a time, looping or once, at a time scale. It stands in
// for a skeletal-animation renderer: the owner ticks it with advance() (units once per logic
// step) and reads the pose (sprite, tint, offset, scale) to draw. Given the sprites its frames
// name, it shows the pose's sprite and tint on the SpriteRenderer of its own object (the tint
// also without frames, when the clip has tint keys) as the pose changes, so a crowd of idle
// units costs nothing per frame; a clip with offset or scale keys moves its object from its
// place at start and multiplies its scale there.
class ClipPlayer final : public Component {
public:
    ClipPlayer();

    void setClips(std::shared_ptr<const ClipSet> clips);
    // The pictures of the frames, by the names the frames use. A frame whose name is missing
    // leaves the renderer's picture as it is.
    void setSprites(std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites);

    // Starts `name` from its beginning, even when it is the current clip. A name the set lacks
    // is logged once per set and changes nothing; then the result is false.
    bool play(const std::string& name, bool loop);
    // As above, keeping the looping flag.
    bool play(const std::string& name);
    // Plays `name` once the current pass ends (replacing an earlier queued clip), or at once
    // when nothing is playing.
    bool queue(const std::string& name, bool loop);
    // Holds the current pose; advance() does nothing until the next play.
    void stop();

    void setLoop(bool loop) { looping = loop; }
    bool loop() const { return looping; }
    // Multiplies the seconds given to advance(); negative values count as 0.
    void setTimeScale(float scale);
    float timeScale() const { return speed; }

    // Empty before the first play.
    const std::string& clipName() const;
    // Seconds into the current pass.
    float time() const { return playhead; }
    // False once a clip played once has ended, or after stop().
    bool playing() const { return running; }

    const std::string& sprite() const;
    Color tint() const;
    Vector3 offset() const;
    Vector3 scale() const;

    // Moves the clip on by `seconds` × the time scale, firing the events it passes in time
    // order, each once per pass (an event at the end and one at the start both fire across a
    // loop's wrap), then poses the object and shows the pose. A callback that plays or stops a
    // clip ends this advance.
    void advance(float seconds);

    // After each pass of the clip named, looping or not, before the next pass or the queued clip.
    std::function<void(const std::string& clip)> onComplete;
    std::function<void(const std::string& clip, const std::string& event)> onEvent;

protected:
    void start() override;

private:
    void begin(const Clip& clip, bool loop);
    void move(float remaining, unsigned serial);
    // The object's place and scale for the pose; nothing for a clip that neither moves nor sizes.
    void applyPose();
    // The pose's picture and tint on the renderer, once it is known (from the start hook on).
    void show();
    // The rest pose, once: at start, or at the first pose when that comes first.
    void takeRest();
    // Fires the events in [from, to), or [from, to] when `toEnd`; false when a callback played
    // or stopped a clip.
    bool fireEvents(float from, float to, bool toEnd, unsigned serial);
    // The pass is over: completion, then the queued clip, a wrap or the stop. False when the
    // advance should end.
    bool finishPass(unsigned serial);
    // Held across a callback, and only then (a copy costs two atomic counts): one that swaps the
    // set must not free the clip being walked.
    std::shared_ptr<const ClipSet> holdClips() const { return clips; }
    const Clip* lookup(const std::string& name) const;

    // What every advance reads comes first and together, so a crowd's step loads one stretch
    // of each player.
    std::shared_ptr<const ClipSet> clips;
    // Points into `clips`, which we co-own and which never drops a clip.
    const Clip* current = nullptr;
    const Clip* queued = nullptr;
    float speed = 1;
    float playhead = 0;
    // Bumped by every play and stop, so an advance notices a callback that changed the clip.
    unsigned serial = 0;
    bool queuedLoop = false;
    bool looping = false;
    bool running = false;
    bool restTaken = false;
    bool posed = false;
    // The frame name last shown on the renderer, which lives in `clips`; null when none was.
    const std::string* shownFrame = nullptr;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    // The object's local place and scale when it started, the pose's origin.
    Vector3 restPosition;
    Vector3 restScale = Vector3::one();
    std::weak_ptr<SpriteRenderer> renderer;
};

} // namespace engine
