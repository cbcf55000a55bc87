/*
 * Simulates particles in world space and draws them as camera-facing squares. Each update ages and
 * moves the live particles, removes the expired ones, and then emits what the rate calls for, so
 * new particles start at age zero and can take the places just freed. Bursts and direct emission
 * bypass the rate's own count.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/SizeSteps.h"
#include "engine/render/WorldDrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Uniform over the sphere: a uniform height and a uniform turn about the vertical.
Vector3 randomDirection() {
    // The circle at height y has radius sqrt(1 - y * y), which makes the result unit length: y =
    // 0.6 gives r = 0.8.
    const float y = Random::range(-1.0f, 1.0f);
    const float turn = Random::range(0.0f, 2.0f * Mathf::kPI);
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {r * std::cos(turn), y, r * std::sin(turn)};
}

} // namespace

void ParticleSystem::play() {
    if (playing) {
        return;
    }
    playing = true;
    playTime = 0;
    emittedByRate = 0;
    emit(burstCount);
}

void ParticleSystem::emit(int count) {
    const Vector3 origin = transform().position();
    // Particles beyond the limit are dropped, not queued for later.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        particles.push_back({origin, randomDirection() * startSpeed, 0.0f});
    }
}

void ParticleSystem::start() {
    if (playOnAwake) {
        play();
    }
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    const Vector3 drift = forwardSpeed != 0 ? transform().forward() * forwardSpeed : Vector3::zero();
    for (Particle& p : particles) {
        p.age += dt;
        p.position += (p.velocity + drift) * dt;
    }
    std::erase_if(particles, [this](const Particle& p) { return p.age >= lifetime; });
    if (playing) {
        playTime += dt;
        const bool over = !loop && playTime >= duration;
        // The last update counts only up to the duration: at rate 10 and duration 1, a frame
        // ending at 1.3 s brings the total to 10, not 13.
        const double emitting = over ? std::max(0.0, static_cast<double>(duration)) : playTime;
        const auto due = static_cast<long long>(std::floor(emitting * emissionRate));
        // Emitting the difference between running totals carries fractions over frames. At rate
        // 10, a total of 0.96 emits nothing and 1.12 in the next frame emits one.
        emit(static_cast<int>(due - emittedByRate));
        emittedByRate = due;
        if (over) {
            playing = false;
        }
    }
}

float ParticleSystem::boundingRadius() const {
    const Vector3 centre = sortingPoint();
    float farthest = 0;
    for (const Particle& p : particles) {
        farthest = std::max(farthest, (p.position - centre).magnitude());
    }
    // Size runs between the two ends over a lifetime, so the larger one covers every age.
    return farthest + std::max(std::fabs(startSize), std::fabs(endSize)) * 0.5f;
}

void ParticleSystem::draw(WorldDrawContext& context) {
    const auto gpu = context.gpu(texture.get());
    const Vector3 right = context.view().rotation * Vector3::right();
    const Vector3 up = context.view().rotation * Vector3::up();
    static const std::array<Vector2, 4> kUvs = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    const float pixelsPerUnit = context.view().pixelsPerUnit();
    // The scale is a divisor below, so a zero or non-finite one draws nothing.
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        return;
    }
    for (const Particle& p : particles) {
        // A zero lifetime would divide by zero for a particle emitted in this update; it takes its
        // end size and colour instead.
        const float t = lifetime > 0 ? p.age / lifetime : 1.0f;
        // On a size step, so a stream of shrinking particles shares a few scaled copies.
        const float size = Mathf::Lerp(startSize, endSize, t);
        // Rounding happens in pixels, then the result returns to world units: 0.2 units at 100
        // pixels per unit is rounded as 20 pixels.
        const float half = stepPixels(size * pixelsPerUnit) / pixelsPerUnit * 0.5f;
        const Vector3 x = right * half;
        const Vector3 y = up * half;
        // Corners run top left, top right, bottom right, bottom left, matching the order of kUvs.
        context.drawQuad(gpu.get(),
                         {p.position - x + y, p.position + x + y, p.position + x - y, p.position - x - y},
                         kUvs, Color::Lerp(startColor, endColor, t));
    }
}

} // namespace engine
