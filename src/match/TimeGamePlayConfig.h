#pragma once

/// Phase lengths of a match in whole seconds. The initial values are those of a new asset.
class TimeGamePlayConfig {
public:
    int TimeStart() const { return _timeStart; }
    int TimePrepare() const { return _timePrepare; }
    int TimeReady() const { return _timeReady; }
    int TimeBattle() const { return _timeBattle; }
    int TimeEndRound() const { return _timeEndRound; }
    int TimeWaitingMin() const { return _timeWaitingMin; }
    /// Waiting is shorter than this.
    int TimeWaitingMax() const { return _timeWaitingMax; }

    // Authoring side (content loader, tests).
    void SetTimeStart(int s) { _timeStart = s; }
    void SetTimePrepare(int s) { _timePrepare = s; }
    void SetTimeReady(int s) { _timeReady = s; }
    void SetTimeBattle(int s) { _timeBattle = s; }
    void SetTimeEndRound(int s) { _timeEndRound = s; }
    void SetTimeWaitingMin(int s) { _timeWaitingMin = s; }
    void SetTimeWaitingMax(int s) { _timeWaitingMax = s; }

private:
    int _timeStart = 5;
    int _timePrepare = 30;
    int _timeReady = 5;
    int _timeBattle = 50;
    int _timeEndRound = 5;
    int _timeWaitingMin = 2;
    int _timeWaitingMax = 10;
};
