// The game in a real browser: what a player does on a phone or a desktop, checked by what
// the page shows (screenshots in build/web-test-out/) and what the game reports.
//   node --test web/tests/          (after scripts/build-web.sh)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, launchWindowedPage, serve } from './browser.mjs';
import {
  DESKTOP, PHONE, PORTRAIT, assertScaledCanvas, buttonAt, canvasNow, consoleLine, reachHome, loadGame, openGame, pinScale, press, screenshot, startRun, state, tap, tilt,
  waitFor, waitForFrames, waitForScene,
} from './game.mjs';

let browser;
let server;
let url;
// A run left alone falls to its end in well under a minute of play.
const RUN_FRAMES = 60 * 60;

before(async () => {
  ({ server, url } = await serve());
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function fresh(options = PORTRAIT) {
  return browser.newContext(options);   // its own storage: a first visit
}

test('the page loads and reaches the home screen; sound waits for the first tap', async () => {
  const context = await fresh();
  // Headless Chromium lets sound start without a gesture; a phone's browser does not. The
  // page here gets a browser's block: every audio context starts suspended.
  await context.addInitScript(() => {
    const Real = window.AudioContext;
    window.AudioContext = function (...args) {
      const context = new Real(...args);
      context.suspend();
      return context;
    };
    window.AudioContext.prototype = Real.prototype;
  });
  const page = await openGame(context, url);
  // Nothing is asked of the page before the tap: a question would count as a gesture.
  await consoleLine(page, 'zephyx-test: audio suspended');
  await page.waitForTimeout(3500);   // the welcome screen, then home
  await page.mouse.click(20, 400);   // an empty spot: no button, but a gesture
  await consoleLine(page, 'zephyx-test: audio running', 5000);
  const home = await reachHome(page);
  assert.equal(home.art, 'iphone', 'a 480 x 800 frame uses the iphone art');
  assert.ok(home.artPresent, 'the page fetched the art set the game looks in');
  assertScaledCanvas(await canvasNow(page), PORTRAIT);
  await page.waitForTimeout(500);
  await screenshot(page, 'home_480x800');
  await context.close();
});

test('a tap on start begins a run; tilting the phone steers the hero both ways', async () => {
  const context = await fresh();
  const page = await openGame(context, url);
  const run = await startRun(page);
  assert.equal(run.tag, 1);
  await waitFor(page, 'the launch', (s) => s.hero && s.hero.state !== 1);
  await tilt(page, 30);   // right edge down
  const right = await waitFor(page, 'steering right', (s) => s.hero.speedX > 600);
  await page.waitForTimeout(300);
  await screenshot(page, 'run_tilt_right');
  await tilt(page, -30);
  const left = await waitFor(page, 'steering left', (s) => s.hero.speedX < -600);
  assert.ok(Math.abs(right.hero.speedX - 707) < 2, `30 degrees is half a g: ${right.hero.speedX}`);
  assert.ok(Math.abs(left.hero.speedX + 707) < 2, `${left.hero.speedX}`);
  // A browser without a sensor sends all zeros: that is no reading, the steering stays.
  await tilt(page, 0, 0, 0);
  await page.waitForTimeout(200);
  assert.ok((await state(page)).hero.speedX < -600, 'an all-zero reading changed the steering');
  await tilt(page, 0.2);   // within the dead zone: straight on
  await waitFor(page, 'straight on', (s) => s.hero.speedX === 0);
  await context.close();
});

test('hiding the page pauses the run and saves; showing it again shows the pause screen', async () => {
  const windowed = await launchWindowedPage(PORTRAIT.viewport);
  try {
    const page = await loadGame(windowed.page, url);
    await startRun(page);
    await waitFor(page, 'the launch', (s) => s.hero.state !== 1);
    const cdp = await windowed.context.newCDPSession(page);
    const { windowId } = await cdp.send('Browser.getWindowForTarget');
    await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
    await page.waitForFunction(() => document.visibilityState === 'hidden');
    const hidden = await state(page);
    assert.equal(hidden.animating, false, 'frames stop while hidden');
    assert.equal(hidden.scene, 'GameScene');
    await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
    await page.waitForFunction(() => document.visibilityState === 'visible');
    const paused = await waitForScene(page, 'PauseScene');
    assert.equal(paused.tag, 2);
    await page.waitForTimeout(300);
    await screenshot(page, 'pause_after_hidden');
    await press(page, 'onContinuePressed');
    await waitForScene(page, 'GameScene');
  } finally {
    await windowed.close();
  }
});

test('a purchase survives a reload: coins and item come back from the browser storage', async () => {
  const context = await fresh();
  let page = await openGame(context, url);
  await reachHome(page);
  await press(page, 'onStorePressed');
  const store = await waitFor(page, 'the store', (s) => s.buttons.some((b) => b.selector === 'onBuyVoltraPressed'));
  assert.equal(store.save.money, 10000);
  await press(page, 'onBuyVoltraPressed');
  const bought = await waitFor(page, 'the purchase', (s) => s.save.items.ItemVoltra === 1);
  assert.equal(bought.save.money, 9700);
  await page.waitForFunction(() => { const s = zephyxTest.storage(); return s.written === s.writes && !s.busy; });
  await screenshot(page, 'store_bought');
  await page.reload();
  const back = await reachHome(page);
  assert.equal(back.save.money, 9700, 'the coins spent stay spent');
  assert.equal(back.save.items.ItemVoltra, 1, 'the item bought is kept');
  await context.close();
});

test('a run to game over banks its coins once, and a reload keeps them', async () => {
  const context = await fresh();
  const page = await openGame(context, url);
  const home = await reachHome(page);
  const before = home.save.money;
  await startRun(page);
  // The run's own coins as the game reports them while it lasts: they only grow. A run is
  // measured in frames, which a busy machine makes slower, not fewer.
  let seen = 0;
  const end = await waitForFrames(page, 'the end of the run', (s) => {
    if (s.hero) seen = Math.max(seen, s.hero.coins);
    return s.scene === 'GameOverScene' && s.top === 'GameOverScene';
  }, RUN_FRAMES);
  assert.ok(end.result, 'the result screen tells the run\'s coins');
  const coins = end.result.coins;
  assert.ok(coins >= seen, `the result screen's ${coins} coins are fewer than the ${seen} the run showed`);
  assert.equal(end.save.money, before + coins, `banked ${coins} once`);
  await page.waitForTimeout(500);
  await screenshot(page, 'game_over');
  const later = await state(page);
  assert.equal(later.save.money, before + coins, 'the result screen banked again');
  await page.waitForFunction(() => { const s = zephyxTest.storage(); return s.written === s.writes && !s.busy; });
  await page.reload();
  const again = await reachHome(page);
  assert.equal(again.save.money, before + coins, 'a reload neither loses nor banks again');
  await context.close();
});

// Every screen a player reaches from home, with its buttons inside the viewport and
// tapped where they are drawn.
function inside(s) {
  for (const b of s.buttons.filter((x) => x.pressable)) {
    assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= s.frame.w + 0.5 && b.y + b.h <= s.frame.h + 0.5,
      `${s.scene}: ${b.selector} at ${b.x},${b.y} ${b.w}x${b.h} leaves the ${s.frame.w}x${s.frame.h} frame`);
  }
  return s;
}

async function walkScreens(page, name) {
  inside(await reachHome(page));
  await screenshot(page, `${name}_home`);
  await press(page, 'onSysSetPressed');
  inside(await waitForScene(page, 'SysSetScene'));
  await screenshot(page, `${name}_settings`);
  await press(page, 'onClosePressed');
  await reachHome(page);
  await press(page, 'onBuySavestar');
  inside(await waitForScene(page, 'BuySavestarScene'));
  await screenshot(page, `${name}_savestar_shop`);
  await press(page, 'onReturn');
  await reachHome(page);
  await press(page, 'onStorePressed');
  inside(await waitFor(page, 'the store', (s) => s.buttons.some((b) => b.selector === 'onGuideItemPressed' && b.pressable)));
  await screenshot(page, `${name}_store`);
  await press(page, 'onGuideItemPressed');
  inside(await waitFor(page, 'the guide store', (s) => s.buttons.some((b) => b.selector === 'onNormalItemPressed' && b.pressable)));
  await screenshot(page, `${name}_guide_store`);
  await press(page, 'onStartPressed');
  inside(await waitFor(page, 'a run', (s) => s.scene === 'GameScene' && s.hero));
  await page.waitForTimeout(1500);
  await screenshot(page, `${name}_run`);
  await press(page, 'onPausePressed');
  inside(await waitForScene(page, 'PauseScene'));
  await screenshot(page, `${name}_pause`);
  await press(page, 'onHomePressed');
  await reachHome(page);
}

test('a phone in portrait (390 x 844 at ratio 3): every screen and button fits and answers a touch', async () => {
  const context = await fresh(PHONE);
  const page = await openGame(context, url);
  const home = await reachHome(page);
  assertScaledCanvas(await canvasNow(page), PHONE);   // device pixels, times the render scale
  assert.equal(home.art, 'ipadhd');
  assert.ok(home.artPresent);
  await walkScreens(page, 'phone_390x844');
  await context.close();
});

test('at every render scale the phone canvas fills the viewport and touches land on the buttons', async () => {
  const context = await fresh(PHONE);
  const page = await openGame(context, url);
  await reachHome(page);
  for (const scale of [1, 0.6, 1 / 3]) {
    await pinScale(page, scale);
    const w = Math.round(1170 * scale);
    const h = Math.round(2532 * scale);
    await waitFor(page, `the canvas at ${scale}`, (s) => s.frame.w === w && s.frame.h === h);
    const now = await canvasNow(page);
    assertScaledCanvas(now, PHONE);
    assert.equal(now.state.art, 'ipadhd', 'the pictures stay those the page fetched');
    assert.ok(now.state.artPresent);
    await page.waitForTimeout(300);
    await screenshot(page, `phone_home_at_${Math.round(scale * 100)}`);
    await press(page, 'onSysSetPressed');
    inside(await waitForScene(page, 'SysSetScene'));
    await press(page, 'onClosePressed');
    await reachHome(page);
  }
  await context.close();
});

test('long frames lower the canvas resolution in steps, never below its floor, and it comes back', async () => {
  // A small canvas (240 x 400 device pixels), so that a busy two-core machine's software GPU
  // keeps up with it once the frames are no longer slowed: the way back to full resolution
  // is then the scaler's doing, not the machine's.
  const options = { viewport: { width: 120, height: 200 }, deviceScaleFactor: 2 };
  const context = await fresh(options);
  // A device too slow for its pixels: every frame takes as long as the page says.
  await context.addInitScript(() => {
    const frame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => frame((t) => {
      const until = performance.now() + (window.zephyxSlowMs || 0);
      while (performance.now() < until);
      callback(t);
    });
  });
  const page = await openGame(context, url);
  await reachHome(page);
  // Where the scale stands after the start depends on how busy the machine was while the
  // welcome screen played; the slowed frames below take it to the floor from anywhere.
  assertScaledCanvas(await canvasNow(page), options);
  // Only frames that draw count, and a still home draws none: the keyboard's focus ring
  // pulses, and keeps them coming.
  const focusRing = async () => {
    await page.keyboard.press('ArrowDown');
    const a = await state(page);
    await waitFor(page, 'frames drawn', (s) => s.drawn > a.drawn + 10);
  };
  await focusRing();
  await page.evaluate(() => { window.zephyxSlowMs = 45; });
  await waitFor(page, 'a lower resolution', (s) => s.renderScale === 0.5 && s.frame.w === 120);
  assertScaledCanvas(await canvasNow(page), options);
  const a = await state(page);
  await waitFor(page, 'more long frames', (s) => s.drawn > a.drawn + 40);
  assert.equal((await state(page)).renderScale, 0.5, 'frames still run long: the floor holds');
  await press(page, 'onSysSetPressed');   // touches still land where the buttons are drawn
  await waitForScene(page, 'SysSetScene');
  await press(page, 'onClosePressed');
  await reachHome(page);
  await focusRing();
  await page.evaluate(() => { window.zephyxSlowMs = 0; });
  const scales = [];
  await waitFor(page, 'the full resolution again', (s) => {
    if (scales[scales.length - 1] !== s.renderScale) scales.push(s.renderScale);
    return s.renderScale === 1;
  }, 90000);
  assert.ok(scales.length >= 3, `back up in steps: ${scales}`);
  // A step up that does not hold goes back at once (a busy machine may not keep up with it
  // yet); anything else that goes down after the frames keep up again is wrong.
  for (let i = 1; i < scales.length; ++i) {
    if (scales[i] > scales[i - 1]) continue;
    assert.ok(i >= 2 && scales[i] === scales[i - 2], `only up, or a step up undone: ${scales}`);
  }
  assertScaledCanvas(await canvasNow(page), options);
  await context.close();
});

test('a desktop landscape window (1280 x 720): every screen and button fits and answers a click', async () => {
  const context = await fresh(DESKTOP);
  const page = await openGame(context, url);
  await reachHome(page);
  assertScaledCanvas(await canvasNow(page), DESKTOP);
  await walkScreens(page, 'desktop_1280x720');
  // Keys steer too.
  await startRun(page);
  await waitFor(page, 'the launch', (s) => s.hero.state !== 1);
  await page.keyboard.down('ArrowRight');
  await waitFor(page, 'steering right by key', (s) => s.hero.speedX > 1000);
  await page.keyboard.up('ArrowRight');
  await page.keyboard.down('a');
  await waitFor(page, 'steering left by key', (s) => s.hero.speedX < -1000);
  await page.keyboard.up('a');
  await context.close();
});

test('the page follows a resize and a rotation with the canvas in device pixels', async () => {
  const context = await fresh(PHONE);
  const page = await openGame(context, url);
  await reachHome(page);
  await pinScale(page, 1);   // every device pixel, whatever the frame times say
  await page.setViewportSize({ width: 844, height: 390 });   // turned to landscape
  const turned = await waitFor(page, 'the landscape frame', (s) => s.frame.w === 2532 && s.frame.h === 1170);
  await page.waitForTimeout(300);
  await screenshot(page, 'phone_turned_landscape');
  for (const b of turned.buttons.filter((x) => x.pressable)) {
    assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= 2532.5 && b.y + b.h <= 1170.5, `${b.selector} off screen after turning`);
  }
  await page.setViewportSize({ width: 390, height: 844 });
  await waitFor(page, 'back to portrait', (s) => s.frame.w === 1170 && s.frame.h === 2532);
  await press(page, 'onSysSetPressed');
  await waitForScene(page, 'SysSetScene');
  await context.close();
});

test('several fingers: the first one down steers, the others change nothing', async () => {
  const context = await fresh({ ...PORTRAIT, hasTouch: true, isMobile: true });
  const page = await openGame(context, url);
  await startRun(page);
  await waitFor(page, 'the launch', (s) => s.hero.state !== 1);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const right = { x: 440, y: 500, id: 1 };
  const left = { x: 40, y: 500, id: 2 };
  await touch('touchStart', [right]);
  await waitFor(page, 'the first finger steers right', (s) => s.hero.speedX > 0);
  await touch('touchStart', [right, left]);   // a second finger on the left
  await page.waitForTimeout(250);
  assert.ok((await state(page)).hero.speedX > 0, 'the second finger took over');
  await touch('touchEnd', [left]);
  await touch('touchEnd', []);
  await touch('touchStart', [left]);           // a new first finger
  await waitFor(page, 'a new touch steers left', (s) => s.hero.speedX < 0);
  await touch('touchEnd', []);
  await context.close();
});

// The page fetches one art set before the game has loaded, by its own copy of the game's
// rule: the two must agree wherever the rule's answer turns.
function artRuleCases() {
  const cases = [
    [480, 800, 0, 0], [481, 800, 0, 0], [480, 801, 0, 0], [479, 799, 0, 0],   // the design's size
    [480, 640, 0, 0], [600, 800, 0, 0], [601, 800, 0, 0],                       // exactly 3:4 and wider
    [342, 798, 0, 0], [345, 805, 0, 0],                                         // exactly 9:21
    [1, 1, 0, 0], [1, 100000, 0, 0], [100000, 1, 0, 0],                         // strips and a dot
    [480, 800, 1170, 2532], [1170, 2532, 480, 800], [480, 800, 480, 0],         // display larger, smaller, half given
    [1280, 720, 1920, 1080], [960, 540, 960, 540], [640, 360, 1280, 720],
  ];
  for (let h = 630; h <= 650; ++h) cases.push([4000, h, 0, 0]);      // landscape: the viewport's width turns
  for (let w = 335; w <= 350; ++w) cases.push([w, 4000, 0, 0]);      // tall strips: the viewport's height turns
  for (let w = 596; w <= 604; ++w) cases.push([w, 800, 0, 0], [w, 799, 0, 0], [w, 801, 0, 0]);   // about 3:4
  for (let w = 340; w <= 348; ++w) {
    const h = Math.round((w * 21) / 9);
    cases.push([w, h - 1, 0, 0], [w, h, 0, 0], [w, h + 1, 0, 0]);   // about 9:21
  }
  for (let d = 636; d <= 646; ++d) cases.push([480, 600, d * 2, d], [480, 600, d, d * 3]);   // the display turns it
  return cases;
}

test('the page fetches the art set the game picks: one rule on both sides, at every edge of it', async () => {
  // A desktop window smaller than its screen: pictures are chosen for the whole screen.
  const context = await fresh({ ...DESKTOP, screen: { width: 1920, height: 1080 } });
  const page = await openGame(context, url);
  const home = await reachHome(page);
  assert.deepEqual(home.display, { w: 1920, h: 1080 }, 'the game is told of the screen the page measured');
  assert.equal(home.art, await page.evaluate(() => zephyxTest.art), 'the game looks in the set the page fetched');
  assert.ok(home.artPresent);
  const cases = artRuleCases();
  const answers = await page.evaluate((list) => list.map(([fw, fh, dw, dh]) =>
    [zephyxTest.artFor(fw, fh, dw, dh), zephyxTest.gameArtFor(fw, fh, dw, dh)]), cases);
  const differ = cases.map((c, i) => [...c, ...answers[i]]).filter((a) => a[4] !== a[5]);
  assert.deepEqual(differ, [], 'frame w, h, display w, h, the page\'s answer, the game\'s');
  // The table reaches both answers, and the plain cases give the known ones.
  assert.deepEqual([answers[0][1], answers[1][1], answers[2][1], answers[3][1]], ['iphone', 'ipadhd', 'ipadhd', 'iphone']);
  assert.ok(answers.filter((a) => a[1] === 'ipadhd').length > 20 && answers.filter((a) => a[1] === 'iphone').length > 20);
  await context.close();
});
