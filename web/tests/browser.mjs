// Shared by the browser tests: Debian's Chromium, headless, driven by playwright-core, on
// the page served from build/web by web/serve.mjs. The network is closed here, so every
// call home that Chromium would make is turned off.
import { chromium } from 'playwright-core';
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, '../..');
export const webRoot = process.env.ZEPHYX_WEB_ROOT || join(repo, 'build/web');
export const outDir = process.env.ZEPHYX_WEB_OUT || join(repo, 'build/web-test-out');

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

export async function launchBrowser() {
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Chromium's sandbox cannot run as root; anyone else keeps it.
    chromiumSandbox: !isRoot,
    args: QUIET_FLAGS,
  });
}

export async function serve(options = {}) {
  return startServer({ root: webRoot, port: 0, ...options });
}

export function shotPath(name) {
  mkdirSync(outDir, { recursive: true });
  return join(outDir, `${name}.png`);
}
