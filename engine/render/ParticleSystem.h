#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <vector>

namespace engine {

// Small bursts and streams of effect particles. Each particle leaves the object's position in a
// random direction (from engine::Random, so seeded runs repeat), moves in a straight line in
// world space and fades from the start to the end size and colour over its lifetime. Runs on
// scaled time; particles are drawn as squares facing the camera, their sizes on screen rounded
// to size steps (engine/render/SizeSteps.h).
class ParticleSystem final : public RenderComponent {
public:
    float emissionRate = 10.0f; // particles per second while playing
    int burstCount = 0;         // emitted at once by play()
    float lifetime = 1.0f;      // seconds
    float startSpeed = 1.0f;    // world units per second
    // World units per second along the object's forward axis on top of each particle's own
    // motion, for live particles too: a jet streams its particles this fast at its target.
    float forwardSpeed = 0.0f;
    float startSize = 0.2f; // world units
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true; // play when the component starts
    // Emits for as long as it plays; when false, emission stops `duration` seconds after
    // play() (a one-off puff) and the live particles run out their lives.
    bool loop = true;
    float duration = 1.0f;              // seconds
    std::shared_ptr<Texture2D> texture; // none draws plain squares

    // Starts emitting, with the burst; does nothing while already playing.
    void play();
    // Stops emitting; live particles run out their lives.
    void stop() { playing = false; }
    bool isPlaying() const { return playing; }
    // Removes every live particle.
    void clear() { particles.clear(); }
    // Emits `count` particles now, up to maxParticles live ones.
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles.size()); }
    float boundingRadius() const override;

protected:
    void start() override;
    void update() override;
    void draw(WorldDrawContext& context) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
    };

    std::vector<Particle> particles;
    bool playing = false;
    double playTime = 0; // seconds since play(), in double so emission counts stay exact
    long long emittedByRate = 0;
};

} // namespace engine
