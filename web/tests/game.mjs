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

export const waitForScene = (page, scene, timeout) => waitFor(page, `scene ${scene}`, (s) => s.scene === scene, timeout);

// Home, past How to play, which a first start shows once over it.
export async function reachHome(page) {
  for (let i = 0; i < 3; ++i) {
    const s = await waitFor(page, 'the home screen (or How to play first)', (st) => st.scene === 'HomeScene' ||
      (st.scene === 'HelpScene' && st.buttons.some((b) => b.selector === 'onClosePressed' && b.pressable)));
    if (s.scene === 'HelpScene') {
      // Tapped where it was just seen: it may have gone meanwhile, and home is what we want.
      const b = s.buttons.find((x) => x.selector === 'onClosePressed' && x.pressable);
      const ratio = await pixelRatio(page, s);
      await tap(page, (b.x + b.w / 2) / ratio, (b.y + b.h / 2) / ratio);
      continue;
    }
    await page.waitForTimeout(1200);   // How to play comes a moment after home on a first start
    const now = await state(page);
    if (now.scene === 'HomeScene') return now;
  }
  return waitForScene(page, 'HomeScene');
}

// The button with this selector, pressable, where the page shows it (CSS pixels).
export async function buttonAt(page, selector) {
  const s = await waitFor(page, `button ${selector}`, (st) => st.buttons.some((b) => b.selector === selector && b.pressable));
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
