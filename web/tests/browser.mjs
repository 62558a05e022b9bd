// Shared by the browser tests: Debian's Chromium, headless, driven by playwright-core, on
// the page served from build/web by web/serve.mjs. The network is closed here, so every
// call home that Chromium would make is turned off.
import { chromium } from 'playwright-core';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, '../..');
export const webRoot = process.env.ZEPHYX_WEB_ROOT || join(repo, 'build/web');
export const outDir = process.env.ZEPHYX_WEB_SHOTS || join(repo, 'build/web-test-out');

const QUIET_FLAGS = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-default-apps',
  '--disable-domain-reliability',
  '--disable-sync',
  '--disable-breakpad',
  '--disable-client-side-phishing-detection',
  '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication,CertificateTransparencyComponentUpdater',
  '--no-first-run',
  '--no-default-browser-check',
  '--metrics-recording-only',
  '--no-pings',
  // WebGL on the software GPU: headless has no other.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--ignore-gpu-blocklist',
  // Sound waits for a gesture, as on a phone.
  '--autoplay-policy=user-gesture-required',
  '--mute-audio',
];

export function chromiumPath() {
  for (const p of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (p && existsSync(p)) return p;
  }
  throw new Error('no Chromium found (apt-get install chromium)');
}

// Chromium keeps crash reports, dconf and sound-server state under HOME; tests never touch
// the user's own, so it gets a home of its own, removed when the tests end.
let browserHome = null;
function browserEnv() {
  if (!browserHome) {
    browserHome = mkdtempSync(join(tmpdir(), 'zephyx-chromium-home-'));
    process.once('exit', () => rmSync(browserHome, { recursive: true, force: true }));
  }
  return { ...process.env, HOME: browserHome, XDG_CONFIG_HOME: join(browserHome, '.config'),
    XDG_CACHE_HOME: join(browserHome, '.cache'), XDG_RUNTIME_DIR: browserHome };
}

export async function launchBrowser() {
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Chromium's sandbox cannot run as root; anyone else keeps it.
    chromiumSandbox: !isRoot,
    args: QUIET_FLAGS,
    env: browserEnv(),
  });
}

export async function serve(options = {}) {
  return startServer({ root: webRoot, port: 0, ...options });
}

export function shotPath(name) {
  mkdirSync(outDir, { recursive: true });
  return join(outDir, `${name}.png`);
}

// A browser whose pages see their window minimised as hidden. playwright's own pages keep
// focus emulation on, which keeps them visible whatever the window does, so this one is
// Chromium started by hand and reached over the DevTools protocol without those defaults.
export async function launchWindowedPage(viewport) {
  const { spawn } = await import('node:child_process');
  const profile = mkdtempSync(join(tmpdir(), 'zephyx-chromium-'));
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  const args = ['--headless', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    `--window-size=${viewport.width},${viewport.height}`, ...QUIET_FLAGS, ...(isRoot ? ['--no-sandbox'] : []), 'about:blank'];
  const proc = spawn(chromiumPath(), args, { stdio: ['ignore', 'ignore', 'pipe'], env: browserEnv() });
  const endpoint = await new Promise((resolveEndpoint, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`Chromium did not start: ${text.slice(-500)}`)), 20000);
    proc.stderr.on('data', (d) => {
      text += d;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolveEndpoint(m[1]);
      }
    });
    proc.once('exit', (code) => reject(new Error(`Chromium exited (${code}): ${text.slice(-500)}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint, { noDefaults: true });
  const context = browser.contexts()[0];
  const page = context.pages()[0] || (await context.newPage());
  const close = async () => {
    await browser.close().catch(() => {});
    proc.kill();
    await new Promise((r) => (proc.exitCode !== null ? r() : proc.once('exit', r)));
    // Chromium's last writes may still land while it exits.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (error) {
      console.warn(`could not remove ${profile}: ${error.message}`);
    }
  };
  return { browser, context, page, close };
}
