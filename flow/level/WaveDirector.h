#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <memory>
#include <vector>

namespace flow {

class Level;
class Wave;

// The waves of one battle: releases them on their delays, steps the released ones while the
// player lets them run (`startNextWave`), and counts down the early-wave buttons' 15 s in logic
// steps, so a battle replays whatever the frame rate. Raises "waveChange" at every release.
class WaveDirector final {
public:
    // The wave buttons start the wave by themselves this many logic steps after they appear.
    static constexpr int kCountdownSteps = 15 * 30;

    // One Wave per configured wave of `map`, in order; the next to release is the first.
    void build(const ConfigProtobuf::MapData& map, const std::weak_ptr<Level>& level);
    // Whether build ran: the battle has waves to direct (possibly none).
    bool built() const { return _currentWaveIndex != -1; }
    // The waves' part of a logic step: the countdown, then the release of the next waves on their
    // delays, then the released waves. True when every wave is out and `noMonsters`: the battle
    // is won.
    bool step(bool noMonsters);

    // Lets the released waves run; the buttons and the plain player call it.
    void setStartNextWave();
    bool startNextWave() const { return _startNextWave; }
    // The buttons of a released wave count down from now; their last step starts the wave.
    void startCountdown();
    bool countingDown() const { return countdown >= 0; }
    // How far the countdown has come, 0 to 1; 0 when none runs.
    float countdownFill() const;

    // The map's waves in order; a released wave stays here after it finished.
    const std::vector<std::shared_ptr<Wave>>& waves() const { return Waves; }
    // The released waves still producing monsters.
    const std::vector<std::shared_ptr<Wave>>& getCurrentWave() const { return _currentActiveWaves; }
    // Waves whose delay is above 0, and wave releases so far.
    int totalWaveNum() const { return _totalWaveNum; }
    int currentWaveNum() const { return _currentWaveNum; }
    // Logic steps counted towards the next wave's delay.
    int waveFinishFrameCounter() const { return _waveFinishFrameCounter; }

    // Forgets every wave; nothing is released any more.
    void clear();

private:
    // True when every wave is out.
    bool releaseWaves();
    void stepActiveWaves();
    void stepCountdown();

    std::vector<std::shared_ptr<Wave>> Waves;
    std::vector<std::shared_ptr<Wave>> _currentActiveWaves;
    // The next wave to release; -1 until built.
    int _currentWaveIndex = -1;
    int _waveFinishFrameCounter = 0;
    int _totalWaveNum = 0;
    int _currentWaveNum = 0;
    bool _startNextWave = false;
    // Steps counted since the buttons appeared; -1 while no countdown runs.
    int countdown = -1;
};

} // namespace flow
