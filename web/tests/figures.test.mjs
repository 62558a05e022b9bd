// The browser build's figures, measured in headless Chromium and printed: what a first visit
// downloads (held to the 12 MB budget), how soon the first screen (How to play, on a first
// visit) and then home take a tap, and frame times of a run as the page itself reports them,
// with the render scale they settled on. Times are reported, not judged here:
// they depend on the machine; the size does not.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, outDir, serve, shotPath } from './browser.mjs';
import { DESKTOP, PHONE, PORTRAIT, buttonAt, canvasNow, openGame, startRun, tap, waitFor } from './game.mjs';

const FIRST_VISIT_BUDGET = 12 * 1000 * 1000;
let browser;
let server;
let url;
const lines = [];

before(async () => {
  ({ server, url } = await serve());
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
  const text = lines.join('\n');
  console.log(`\n${text}`);
  shotPath('figures');   // makes the folder
  writeFileSync(join(outDir, 'figures.txt'), `${text}\n`);
});

async function firstVisit(options, name) {
  const context = await browser.newContext(options);
  const bytes = new Map();
  context.on('requestfinished', async (request) => {
    const sizes = await request.sizes().catch(() => null);
    if (sizes) bytes.set(request.url(), sizes.responseBodySize + sizes.responseHeadersSize);
  });
  const page = await openGame(context, url);
  // The first screen that takes a tap: How to play, which a first visit shows over home (or
  // home itself, should it not come).
  const first = await waitFor(page, 'a playable first screen', (s) => s.top === s.scene && s.buttons.some((b) => b.pressable &&
    ((s.scene === 'HomeScene' && b.selector === 'onStartPressed' && !s.helpDue) || (s.scene === 'HelpScene' && b.selector === 'onClosePressed'))));
  const playableMs = await page.evaluate(() => performance.now());
  const startedMs = await page.evaluate(() => window.zephyxStartedAt);
  await page.waitForTimeout(500);   // the last responses are counted
  const total = [...bytes.values()].reduce((a, b) => a + b, 0);
  const files = [...bytes.entries()].map(([u, n]) => `${new URL(u).pathname.slice(1) || 'index.html'} ${(n / 1e6).toFixed(2)}`);
  lines.push(`${name}: first visit ${(total / 1e6).toFixed(2)} MB (${files.join(', ')}); art ${first.art}`);
  lines.push(`${name}: game started ${(startedMs / 1000).toFixed(2)} s, first screen playable (${first.scene}) ` +
             `${(playableMs / 1000).toFixed(2)} s after opening the page`);
  if (first.scene === 'HelpScene') {
    const at = await buttonAt(page, 'onClosePressed');
    const closedMs = await page.evaluate(() => performance.now());
    await tap(page, at.x, at.y);
    await waitFor(page, 'home playable', (s) => s.scene === 'HomeScene' && s.top === 'HomeScene' &&
      s.buttons.some((b) => b.selector === 'onStartPressed' && b.pressable));
    const homeMs = await page.evaluate(() => performance.now());
    lines.push(`${name}: home playable ${((homeMs - closedMs) / 1000).toFixed(2)} s after closing How to play ` +
               `(${(homeMs / 1000).toFixed(2)} s after opening the page)`);
  }
  return { context, page, total };
}

const stats = (page) => page.evaluate(() => window.zephyxFrameStats(false));

// Frame times of a run once the render scale has settled, as the page reports them.
async function runFrames(page, name, seconds = 10) {
  await startRun(page);
  await waitFor(page, 'the launch', (s) => s.hero.state !== 1);
  await page.waitForTimeout(6000);   // long enough for the scale to find its step
  await page.evaluate(() => window.zephyxFrameStats(true));
  const scales = new Set();
  for (let i = 0; i < seconds * 2; ++i) {
    await page.waitForTimeout(500);
    scales.add((await stats(page)).scale);
  }
  const s = await stats(page);
  const { canvas } = await canvasNow(page);
  const held = scales.size === 1 ? 'held' : `moved between ${[...scales].map((x) => x.toFixed(2)).join(', ')}, ending at`;
  lines.push(`${name}: a run, ${s.frames} frames: frame time median ${s.medianMs.toFixed(2)} ms, p95 ${s.p95Ms.toFixed(2)} ms ` +
             `(the game's own work: median ${s.workMedianMs.toFixed(2)} ms, p95 ${s.workP95Ms.toFixed(2)} ms); ` +
             `render scale ${held} ${s.scale.toFixed(2)} (canvas ${canvas.w} x ${canvas.h})`);
  return s;
}

test('first visit, home screen and a run at 480 x 800', async () => {
  const { context, page, total } = await firstVisit(PORTRAIT, '480x800');
  assert.ok(total <= FIRST_VISIT_BUDGET, `a first visit downloads ${total} bytes`);
  const s = await runFrames(page, '480x800');
  assert.ok(s.frames > 100, 'frames were counted');
  await context.close();
});

test('first visit and a run on a phone, 390 x 844 at ratio 3', async () => {
  const { context, page, total } = await firstVisit(PHONE, 'phone 390x844@3');
  assert.ok(total <= FIRST_VISIT_BUDGET, `a first visit downloads ${total} bytes`);
  await runFrames(page, 'phone 390x844@3');
  await context.close();
});

test('first visit and a run on a desktop, 1280 x 720', async () => {
  const { context, page, total } = await firstVisit(DESKTOP, 'desktop 1280x720');
  assert.ok(total <= FIRST_VISIT_BUDGET, `a first visit downloads ${total} bytes`);
  await runFrames(page, 'desktop 1280x720');
  await context.close();
});
