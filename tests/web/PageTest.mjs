// The browser page in headless Chromium on the software GPU: it reaches the main menu, draws a
// whole screen, takes the player's clicks (the glass, then a button), and keeps the save when
// the browser is closed and started again. Prints the load and frame figures it measures.
// Run by tests/web/run.sh (which builds the page and finds playwright-core and Chromium).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const pageDir = process.env.VELANDRA_WEB_DIR || path.join(root, 'build/web');
const npmDir = process.env.VELANDRA_NPM_DIR;
const { chromium } = createRequire(path.join(npmDir, 'node_modules') + '/')('playwright-core');

function findChromium() {
  if (process.env.VELANDRA_CHROMIUM) return process.env.VELANDRA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('no chromium on PATH (set VELANDRA_CHROMIUM)');
}

let server, address, profile;
const shots = path.join(pageDir, 'test-shots');

before(async () => {
  server = spawn('python3', [path.join(root, 'tools/web/serve.py'), pageDir],
                 { stdio: ['ignore', 'pipe', 'inherit'] });
  address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(String(d).trim()));
    server.once('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
  assert.match(address, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  profile = mkdtempSync(path.join(os.tmpdir(), 'velandra-page-'));
  mkdirSync(shots, { recursive: true });
});

after(() => {
  server?.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// One browser run on the shared profile, so that a second run sees what the first one kept.
async function openBrowser({ touch = false } = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    viewport: { width: 640, height: 960 },
    hasTouch: touch,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-quic'],
  });
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  return { context, page, errors };
}

const screen = (page) =>
  page.evaluate(() => (window.Module && Module.calledRun
    ? Module.ccall('velandra_web_screen', 'string', [], []) : ''));

// Waits until the screen is up and no screen change covers it.
async function waitForScreen(page, name, timeout = 120000) {
  await page.waitForFunction((want) => window.Module && Module.calledRun &&
    Module.ccall('velandra_web_screen', 'string', [], []) === want &&
    Module.ccall('velandra_web_changing', 'number', [], []) === 0, name, { timeout, polling: 50 })
    .catch(async (e) => {
      throw new Error(`${name} not reached (screen is "${await screen(page)}"): ${e.message}`);
    });
}

// Clicks (or with a finger, taps) the named object where the canvas shows it.
async function clickObject(page, name, { finger = false } = {}) {
  const at = await page.evaluate((n) => [0, 1].map((axis) =>
    Module.ccall('velandra_web_locate', 'number', ['string', 'number'], [n, axis])), name);
  assert.ok(at[0] >= 0 && at[1] >= 0, `${name} is not on screen`);
  const box = await page.locator('#canvas').boundingBox();
  const x = box.x + at[0] * box.width, y = box.y + at[1] * box.height;
  await (finger ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
}

// The install id in the save file the game reads and writes.
const readId = (page) => page.evaluate(() => {
  const text = Module.FS.readFile('/persist/velandra/prefs.dat', { encoding: 'utf8' });
  return (text.match(/^s my_id (\S+)$/m) || [])[1] || '';
});

// The same, once the save has gone to IndexedDB and no write to it is in flight.
async function savedId(page) {
  await page.waitForFunction(() => (Module.velandraSaves || 0) > 0 &&
    !(Module.velandraSync && Module.velandraSync.running), null, { timeout: 20000 });
  return readId(page);
}

// Distinct colours among a sample of the screenshot's pixels, decoded by the page itself.
const colours = (page, png) => page.evaluate(async (b64) => {
  const img = new Image();
  img.src = 'data:image/png;base64,' + b64;
  await img.decode();
  const c = document.createElement('canvas');
  c.width = img.width;
  c.height = img.height;
  const g = c.getContext('2d');
  g.drawImage(img, 0, 0);
  const d = g.getImageData(0, 0, c.width, c.height).data;
  const seen = new Set();
  for (let i = 0; i < d.length; i += 4 * 31) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
  return seen.size;
}, png.toString('base64'));

let firstId = '';

test('the page reaches the main menu, draws it and takes clicks', async () => {
  const { context, page, errors } = await openBrowser();
  try {
    await page.goto(address + '?lang=en');
    await page.waitForFunction(() => window.Module && Module.calledRun &&
      Module.ccall('velandra_web_screen', 'string', [], []) !== '', null,
      { timeout: 120000, polling: 20 });
    const startMs = await page.evaluate(() => performance.now());
    await waitForScreen(page, 'MAINMENU');
    const loadMs = await page.evaluate(() => performance.now());
    console.log(`# figure: page load to the game's first frame ${Math.round(startMs)} ms, ` +
                `to the main menu ${Math.round(loadMs)} ms`);

    const png = await page.locator('#canvas').screenshot();
    writeFileSync(path.join(shots, 'mainmenu.png'), png);
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [640, 960]);
    const n = await colours(page, png);
    assert.ok(n > 40, `the main menu shot has ${n} colours: blank or half drawn`);

    // The glass fills over the first quarter minute; banked, it buys the first pack.
    await page.waitForTimeout(16000);
    await clickObject(page, 'btn_storm_grass');
    await page.waitForTimeout(4000);
    await clickObject(page, 'btn_cardbuy');
    await waitForScreen(page, 'GET_NEWPACK', 30000);
    writeFileSync(path.join(shots, 'newpack.png'), await page.locator('#canvas').screenshot());
    await clickObject(page, 'btn_ok');
    await waitForScreen(page, 'GET_PACKSELE', 30000);

    const frames = await page.evaluate(() => new Promise((resolve) => {
      const t = [];
      const step = (now) => (t.push(now) < 121 ? requestAnimationFrame(step) : resolve(t));
      requestAnimationFrame(step);
    }));
    const gap = (frames[frames.length - 1] - frames[0]) / (frames.length - 1);
    const work = await page.evaluate(() => Module.ccall('velandra_web_frame_ms', 'number', [], []));
    console.log(`# figure: frame interval ${gap.toFixed(2)} ms, game work ${work.toFixed(2)} ms per frame`);

    firstId = await savedId(page);
    assert.match(firstId, /^[0-9a-f-]{36}$/);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the save is there after the browser is started again; a finger and Escape work', async () => {
  assert.ok(firstId, 'the first run kept no save');
  const { context, page, errors } = await openBrowser({ touch: true });
  try {
    await page.goto(address + '?lang=ja');
    await waitForScreen(page, 'MAINMENU');
    writeFileSync(path.join(shots, 'mainmenu-ja.png'), await page.locator('#canvas').screenshot());
    assert.equal(await readId(page), firstId);
    // The pack the first run unlocked and announced is not announced again.
    await clickObject(page, 'btn_cardbuy', { finger: true });
    await waitForScreen(page, 'GET_PACKSELE', 30000);
    await page.keyboard.press('Escape');
    await waitForScreen(page, 'MAINMENU', 30000);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
