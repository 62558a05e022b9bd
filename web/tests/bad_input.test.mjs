// What the page does when the browser or the network lets it down: a readable message, a
// retry, a damaged save handled as on the desktop, a refused storage or tilt told in a line.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, serve } from './browser.mjs';
import { PORTRAIT, openGame, reachHome, press, screenshot, startRun, state, tap, waitFor, waitForScene } from './game.mjs';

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

const panelText = (page) => page.evaluate(() => document.getElementById('message').textContent);
const panelShown = (page) => page.evaluate(() => !document.getElementById('panel').classList.contains('hidden'));

test('a browser without WebAssembly or without WebGL gets a message, not a blank canvas', async () => {
  const cases = [
    { missing: 'WebAssembly', script: () => { delete window.WebAssembly; } },
    {
      missing: 'WebGL',
      script: () => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
      },
    },
  ];
  for (const c of cases) {
    const context = await browser.newContext(PORTRAIT);
    await context.addInitScript(c.script);
    const requested = [];
    context.on('request', (r) => requested.push(r.url()));
    const page = await openGame(context, url);
    await page.waitForFunction(() => window.zephyxUnsupported);
    const text = await panelText(page);
    assert.match(text, new RegExp(`cannot run Zephyx: it has no ${c.missing}`), text);
    assert.ok(!requested.some((u) => /\.wasm|\.data/.test(u)), `${c.missing}: nothing is downloaded in vain`);
    await screenshot(page, `no_${c.missing.toLowerCase()}`);
    await context.close();
  }
});

test('a download that fails shows an error with a retry that then starts the game', async () => {
  for (const file of ['zephyx-common.data', 'zephyx.wasm', 'zephyx.js']) {
    const context = await browser.newContext(PORTRAIT);
    let failures = 1;
    await context.route(new RegExp(`/${file.replace('.', '\\.')}\\?`), (route) => (failures-- > 0 ? route.abort('connectionreset') : route.continue()));
    const page = await openGame(context, url);
    await page.waitForFunction(() => /Could not download/.test(document.getElementById('message').textContent));
    assert.match(await panelText(page), new RegExp(file.replace('.', '\\.')), 'the message names the file');
    await screenshot(page, `download_failed_${file}`);
    await page.click('#action');
    const home = await reachHome(page);
    assert.equal(home.save.money, 10000);
    assert.equal(await panelShown(page), false, 'the message is gone once the game runs');
    await context.close();
  }
});

// The save folder as the page's file system sees it (the IndexedDB copy is loaded into it).
const saveFolder = (page) => page.evaluate(() => {
  const dir = zephyxTest.storage().dir;
  return { dir, files: Module.FS.readdir(dir).filter((f) => f !== '.' && f !== '..') };
});
const storageSettled = (page) => page.waitForFunction(() => {
  const s = zephyxTest.storage();
  return s && s.loaded && !s.busy && s.written === s.writes;
});

test('a damaged save in IndexedDB is kept aside and replaced by sane values, once', async () => {
  const context = await browser.newContext(PORTRAIT);
  const page = await openGame(context, url);
  await reachHome(page);
  await press(page, 'onStorePressed');
  await waitFor(page, 'the store', (s) => s.buttons.some((b) => b.selector === 'onBuyVoltraPressed'));
  await press(page, 'onBuyVoltraPressed');
  await waitFor(page, 'the purchase', (s) => s.save.money === 9700);
  await storageSettled(page);
  // Damage the stored save the way a broken write or a meddling extension would.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const dir = zephyxTest.storage().dir;
    Module.FS.writeFile(`${dir}/zephyx_data.plist`, '<?xml version="1.0"?><plist><dict><key>money</key><inte');
    Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
  }));
  await page.reload();
  const recovered = await reachHome(page);
  await storageSettled(page);
  const aside = (await saveFolder(page)).files.filter((f) => /unreadable/.test(f));
  assert.equal(aside.length, 1, `the damaged file is kept aside: ${aside}`);
  assert.ok(recovered.save.money >= 0 && recovered.save.savestars >= 0, 'sane values');
  const kept = recovered.save.money;
  await page.reload();
  const again = await reachHome(page);
  const after = (await saveFolder(page)).files.filter((f) => /unreadable/.test(f));
  assert.deepEqual(after, aside, 'a second start reads the good save and sets nothing more aside');
  assert.equal(again.save.money, kept);
  await context.close();
});

test('a browser that refuses storage (private mode) still plays and tells the player', async () => {
  const context = await browser.newContext(PORTRAIT);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', {
      get() {
        return { open() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); } };
      },
    });
  });
  const page = await openGame(context, url);
  const home = await reachHome(page);
  assert.equal(home.save.money, 10000);
  const hint = await page.evaluate(() => window.zephyxHint());
  assert.match(hint, /Progress cannot be kept in this browser/, hint);
  await screenshot(page, 'storage_refused');
  await press(page, 'onStorePressed');   // the game goes on in memory
  await waitFor(page, 'the store', (s) => s.buttons.some((b) => b.selector === 'onBuyVoltraPressed'));
  await context.close();
});

test('a denied tilt permission leaves touch steering, with a one-line hint', async () => {
  const context = await browser.newContext({ ...PORTRAIT, hasTouch: true, isMobile: true });
  await context.addInitScript(() => {
    window.DeviceOrientationEvent.requestPermission = () => Promise.resolve('denied');
  });
  const page = await openGame(context, url);
  await reachHome(page);
  await tap(page, 20, 400);   // the first tap asks
  await page.waitForFunction(() => /Tilt is off/.test(window.zephyxHint()));
  await screenshot(page, 'tilt_denied_hint');
  await startRun(page);
  await waitFor(page, 'the launch', (s) => s.hero.state !== 1);
  await page.touchscreen.tap(40, 500);   // left of the middle
  await waitFor(page, 'touch steers left', (s) => s.hero.speedX < 0);
  await page.touchscreen.tap(440, 500);
  await waitFor(page, 'touch steers right', (s) => s.hero.speedX > 0);
  assert.equal((await state(page)).scene, 'GameScene');
  await context.close();
});
