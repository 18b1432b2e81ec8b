#pragma once

#include "steps/finale/FinaleStep.h"

namespace tw::cake {

/// The log passes four screens, each a frame with its own `woodcake`: glaze, stars, toppings and done.
class LogFinale : public FinaleStep {
public:
    LogFinale(const StepContext& context, const std::string& scene);

private:
    enum Screen { glaze = 1, stars, toppings, done };

    void start() override;
    /// Gives this screen's cake the choices made so far, and slides it in.
    void startScreen();
    void slideCake(double x, Callback onArrival);
    void growCake(double scale);

    void attachGlazeCues();
    /// Arms the glaze jug.
    void wn10();
    void pourGlaze();
    /// The jug is over the log, which now takes the glaze.
    void playcakefun();

    /// Lets each of five buttons show its choice on a layer of the cake.
    void offerChoices(std::string_view prefix, const std::string& layer, int& chosen, const std::string& sound);
    void pulse(Node& button, double growth);
    void offerNext();
    void leaveScreen();

    void decorated() override;
    void eatFun() override;
    void showFinishedDish() override;

    Ref<Clip> cake_;
    Point nextHome_;
    /// The frames of the chosen glaze, stars and topping; 0 until chosen.
    int countk1_ = 0;
    int countk2_ = 0;
    int countk3_ = 0;
    /// Next was clicked, and the cake is on its way out.
    bool leaving_ = false;
    bool eatenBefore_ = false;
};

} // namespace tw::cake
