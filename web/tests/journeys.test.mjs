// The game in a real browser: what a player does on a phone or a desktop, checked by what
// the page shows (screenshots in build/web-test-out/) and what the game reports.
//   node --test web/tests/          (after scripts/build-web.sh)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, launchWindowedPage, serve } from './browser.mjs';
import {
  DESKTOP, PHONE, PORTRAIT, buttonAt, consoleLine, reachHome, loadGame, openGame, press, screenshot, startRun, state, tap, tilt, waitFor, waitForScene,
} from './game.mjs';

let browser;
let server;
let url;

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
  assert.deepEqual(home.frame, { w: 480, h: 800 });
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
  let coins = 0;
  const end = await waitFor(page, 'the end of the run', (s) => {
    if (s.hero) coins = s.hero.coins;
    return s.scene === 'GameOverScene';
  }, 60000);
  assert.equal(end.save.money, before + coins, `banked ${coins} once`);
  await page.waitForTimeout(500);
  await screenshot(page, 'game_over');
  await page.waitForFunction(() => { const s = zephyxTest.storage(); return s.written === s.writes && !s.busy; });
  await page.reload();
  const again = await reachHome(page);
  assert.equal(again.save.money, before + coins, 'a reload neither loses nor banks again');
  await context.close();
});

// Every screen a player reaches from home, with its buttons inside the viewport and
// tapped where they are drawn.
async function walkScreens(page, name) {
  const inside = (s) => {
    for (const b of s.buttons.filter((x) => x.pressable)) {
      assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= s.frame.w + 0.5 && b.y + b.h <= s.frame.h + 0.5,
        `${s.scene}: ${b.selector} at ${b.x},${b.y} ${b.w}x${b.h} leaves the ${s.frame.w}x${s.frame.h} frame`);
    }
    return s;
  };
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
  assert.deepEqual(home.frame, { w: 1170, h: 2532 }, 'the canvas has the device pixels');
  assert.equal(home.art, 'ipadhd');
  assert.ok(home.artPresent);
  await walkScreens(page, 'phone_390x844');
  await context.close();
});

test('a desktop landscape window (1280 x 720): every screen and button fits and answers a click', async () => {
  const context = await fresh(DESKTOP);
  const page = await openGame(context, url);
  const home = await reachHome(page);
  assert.deepEqual(home.frame, { w: 1280, h: 720 });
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
