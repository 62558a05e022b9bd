// Playing the game in a page the way a player does, and reading what it reports for tests
// (the page is opened with ?test, so window.zephyxTest answers).
import assert from 'node:assert/strict';
import { shotPath } from './browser.mjs';

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const DESKTOP = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };
export const PORTRAIT = { viewport: { width: 480, height: 800 }, deviceScaleFactor: 1 };

export async function openGame(context, baseUrl, query = '') {
  return loadGame(await context.newPage(), baseUrl, query);
}

export async function loadGame(page, baseUrl, query = '') {
  page.zephyxLog = [];
  page.on('console', (m) => page.zephyxLog.push(m.text()));
  page.on('pageerror', (e) => page.zephyxLog.push(`pageerror: ${e.message}`));
  await page.goto(`${baseUrl}?test${query}`);
  return page;
}

// Waits for a line on the page's console without asking the page anything.
export function consoleLine(page, text, timeout = 15000) {
  if (page.zephyxLog.some((line) => line.includes(text))) return Promise.resolve();
  return page.waitForEvent('console', { predicate: (m) => m.text().includes(text), timeout });
}

export function state(page) {
  return page.evaluate(() => (window.zephyxTest ? window.zephyxTest.state() : null));
}

// The game's state beside the canvas as the page has it, read in one go (no frame between).
export function canvasNow(page) {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { state: zephyxTest.state(), canvas: zephyxTest.canvas(), pixels: zephyxTest.pixels(), css: { w: r.width, h: r.height } };
  });
}

// The canvas fills the viewport on screen and holds the device's pixels times the render
// scale, which the game's frame follows.
export function assertScaledCanvas(now, options, floor = Math.min(0.5, 1 / options.deviceScaleFactor)) {
  const { viewport, deviceScaleFactor: ratio } = options;
  const { state: s, canvas, pixels, css } = now;
  assert.deepEqual(css, { w: viewport.width, h: viewport.height }, 'the canvas keeps the viewport on screen');
  assert.deepEqual([pixels.w, pixels.h], [Math.round(viewport.width * ratio), Math.round(viewport.height * ratio)],
    'the page measures its device pixels');
  assert.ok(s.renderScale >= floor - 1e-4 && s.renderScale <= 1, `a render scale of ${s.renderScale}`);
  const want = { w: Math.max(1, Math.round(pixels.w * s.renderScale)), h: Math.max(1, Math.round(pixels.h * s.renderScale)) };
  assert.deepEqual(s.frame, want, `the game's frame is the device's pixels at ${s.renderScale}`);
  assert.deepEqual(canvas, want, 'the canvas holds the frame\'s pixels');
}

// Draws at a fixed share of the device's pixels (0: the frame times decide again).
export const pinScale = (page, scale) => page.evaluate((s) => zephyxTest.pinScale(s), scale);

// Generous: a phone-sized canvas drawn by the software GPU of a busy two-core machine may
// manage only a few frames a second.
export async function waitFor(page, what, check, timeout = 40000) {
  const start = Date.now();
  let last = null;
  while (Date.now() - start < timeout) {
    last = await state(page);
    if (last && check(last)) return last;
    await page.waitForTimeout(50);
  }
  const tail = page.zephyxLog.slice(-15).join('\n  ');
  assert.fail(`${what}: not within ${timeout} ms; last state ${JSON.stringify(last)?.slice(0, 400)}\n  ${tail}`);
}

// On the stage, with no change to another screen pending.
export const waitForScene = (page, scene, timeout) =>
  waitFor(page, `scene ${scene}`, (s) => s.scene === scene && s.top === scene, timeout);

// As waitFor, with the time counted in the game's own frames: a busy machine plays slower,
// not shorter. Fails when `frames` frames pass without the check, or frames stop coming.
export async function waitForFrames(page, what, check, frames, stallMs = 30000) {
  let first = null;
  let last = null;
  let seen = -1;
  let movedAt = Date.now();
  for (;;) {
    last = await state(page);
    if (last && check(last)) return last;
    if (last) {
      if (first === null) first = last.frames;
      if (last.frames !== seen) {
        seen = last.frames;
        movedAt = Date.now();
      }
      if (last.frames - first > frames) break;
    }
    if (Date.now() - movedAt > stallMs) break;
    await page.waitForTimeout(50);
  }
  const tail = page.zephyxLog.slice(-15).join('\n  ');
  assert.fail(`${what}: not within ${frames} frames (${first} to ${seen}, the last one ${Date.now() - movedAt} ms ago); ` +
              `last state ${JSON.stringify(last)?.slice(0, 400)}\n  ${tail}`);
}

// How to play on the stage with its close button ready, or null.
function helpClose(s) {
  if (s.scene !== 'HelpScene' || s.top !== 'HelpScene') return null;
  return s.buttons.find((b) => b.selector === 'onClosePressed' && b.pressable) || null;
}

// Home, past How to play, which a first start puts over it once. Waits on what the game
// reports (the screen on the stage, the one a pending change shows, whether How to play is
// still to come), never on a time: a busy machine may draw a frame only now and then, and a
// second tap on a close button that a slow frame still shows would land on home.
export async function reachHome(page) {
  for (let i = 0; i < 3; ++i) {
    const s = await waitFor(page, 'the home screen (or How to play over it)', (st) =>
      (st.scene === 'HomeScene' && st.top === 'HomeScene' && !st.helpDue) || helpClose(st));
    if (s.scene === 'HomeScene') return s;
    const b = helpClose(s);
    const ratio = await pixelRatio(page, s);
    await tap(page, (b.x + b.w / 2) / ratio, (b.y + b.h / 2) / ratio);
    await waitFor(page, 'How to play closing', (st) => st.top !== 'HelpScene');
  }
  return waitFor(page, 'the home screen', (st) => st.scene === 'HomeScene' && st.top === 'HomeScene');
}

// The button with this selector, pressable on a screen that stays, where the page shows it
// (CSS pixels).
export async function buttonAt(page, selector) {
  const s = await waitFor(page, `button ${selector}`, (st) => st.top === st.scene &&
    st.buttons.some((b) => b.selector === selector && b.pressable));
  const b = s.buttons.find((x) => x.selector === selector && x.pressable);
  const ratio = await pixelRatio(page, s);
  return { x: (b.x + b.w / 2) / ratio, y: (b.y + b.h / 2) / ratio, button: b, state: s };
}

export async function pixelRatio(page, s) {
  const width = await page.evaluate(() => document.documentElement.clientWidth);
  return s.frame.w / width;
}

// A tap where the button is drawn: a touch on touch screens, a click elsewhere.
export async function tap(page, x, y) {
  const touch = await page.evaluate(() => navigator.maxTouchPoints > 0);
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

export async function press(page, selector) {
  const at = await buttonAt(page, selector);
  await tap(page, at.x, at.y);
  return at;
}

export async function screenshot(page, name) {
  await page.screenshot({ path: shotPath(name) });
}

export function tilt(page, gamma, beta = 0, alpha = 10) {
  return page.evaluate(([a, b, g]) => {
    window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', { alpha: a, beta: b, gamma: g }));
  }, [alpha, beta, gamma]);
}

// Starts a run from the home screen and waits until the hero has been launched.
export async function startRun(page) {
  await reachHome(page);
  await press(page, 'onStartPressed');
  return waitFor(page, 'a run with its hero', (s) => s.scene === 'GameScene' && s.hero);
}
