#pragma once
// Easing curves: each maps t in [0, 1] to eased progress, with f(0) = 0 and f(1) = 1.
namespace engine {
namespace tween {

float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
float sineEaseIn(float t);
float sineEaseOut(float t);
float sineEaseInOut(float t);
float expoEaseIn(float t);
float expoEaseOut(float t);
float expoEaseInOut(float t);
float backEaseOut(float t);        // overshoots a little past 1 before settling
float bounceEaseOut(float t);
float elasticEaseOut(float t, float period);

}  // namespace tween
}  // namespace engine
