/*
 * Moves a battle through its waves: each logic step advances the button countdown, releases waves
 * only once no released wave is still active, then steps the active ones if they may run. A
 * release takes that permission away again, so new waves wait until setStartNextWave is called, by
 * a button or by the countdown running out. A finished wave leaves the active list in the step
 * after it ends, and only then does the next delay begin to count.
 */
#include "flow/level/WaveDirector.h"

#include "data/GameLogicEventConst.h"
#include "flow/level/Wave.h"
#include "library/events/EventCenter.h"

#include <algorithm>

namespace flow {

using data::GameLogicEventConst;

void WaveDirector::build(const ConfigProtobuf::MapData& map, const std::weak_ptr<Level>& level) {
    clear();
    for (const auto& config : map.waves().data()) {
        Waves.push_back(std::make_shared<Wave>(config, level));
    }
    _currentWaveIndex = 0;
    // Delays 60, 0 and 90 give a total of 2, because the wave of delay 0 goes out with the first.
    _totalWaveNum = static_cast<int>(
        std::count_if(Waves.begin(), Waves.end(), [](const auto& w) { return w->getWC().delay() > 0; }));
    _currentWaveNum = 0;
}

bool WaveDirector::step(bool noMonsters) {
    if (!built()) {
        return false;
    }
    stepCountdown();
    bool allOut = false;
    // With no waves left to release this holds at once, so an empty map is won as soon as there
    // are no monsters.
    if (_currentActiveWaves.empty()) {
        allOut = releaseWaves();
    }
    stepActiveWaves();
    return allOut && noMonsters;
}

void WaveDirector::stepCountdown() {
    if (countdown < 0 || _startNextWave) {
        return;
    }
    // The first step past the full count starts the wave, as a tap would without its gold.
    if (++countdown > kCountdownSteps) {
        setStartNextWave();
        library::EventCenter::dispatchEvent(GameLogicEventConst::waveBtn_Destroy);
    }
}

bool WaveDirector::releaseWaves() {
    const int count = static_cast<int>(Waves.size());
    if (_currentWaveIndex >= count) {
        return true;
    }
    // A delay of 3 is counted over three steps, and the fourth releases the wave.
    if (_waveFinishFrameCounter < Waves[_currentWaveIndex]->getWC().delay()) {
        ++_waveFinishFrameCounter;
        return false;
    }
    _waveFinishFrameCounter = 0;
    // Waves of delay 0 go out together with the wave before them.
    do {
        const std::shared_ptr<Wave>& wave = Waves[_currentWaveIndex];
        _currentActiveWaves.push_back(wave);
        wave->Start();
        ++_currentWaveIndex;
    } while (_currentWaveIndex < count && Waves[_currentWaveIndex]->getWC().delay() == 0);
    // Cleared after the release, so stepActiveWaves later in this same step does not yet run the
    // new waves.
    _startNextWave = false;
    countdown = -1;
    ++_currentWaveNum;
    library::EventCenter::dispatchEvent(GameLogicEventConst::waveChange);
    return false;
}

void WaveDirector::stepActiveWaves() {
    // Those finished by an earlier step leave in one pass, since waves end in any order.
    std::erase_if(_currentActiveWaves, [](const std::shared_ptr<Wave>& wave) { return wave->isFinish; });
    if (!_startNextWave) {
        return;
    }
    for (std::size_t i = _currentActiveWaves.size(); i-- > 0;) {
        // The copied pointer keeps the wave alive while it is stepped.
        const std::shared_ptr<Wave> wave = _currentActiveWaves[i];
        wave->OnFrameUpdate();
    }
}

void WaveDirector::setStartNextWave() {
    _startNextWave = true;
    countdown = -1;
}

void WaveDirector::startCountdown() {
    if (!_startNextWave) {
        countdown = 0;
    }
}

float WaveDirector::countdownFill() const {
    return countdown < 0
               ? 0.0f
               : std::min(static_cast<float>(countdown) / static_cast<float>(kCountdownSteps), 1.0f);
}

void WaveDirector::clear() {
    _currentActiveWaves.clear();
    Waves.clear();
    _currentWaveIndex = -1;
    _waveFinishFrameCounter = 0;
    _totalWaveNum = 0;
    _currentWaveNum = 0;
    _startNextWave = false;
    countdown = -1;
}

} // namespace flow
