// Headless Chromium for the browser build's checks, through puppeteer-core, with a profile of its own
// that goes when it closes.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// The flags this machine's closed network needs (no background connections, no QUIC), and no sandbox
// only for root, for whom Chromium will not start with one.
function chromiumFlags(profile) {
  const flags = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return [...flags, 'about:blank'];
}

// Resolves to the browser; its close() also removes its profile.
export async function launchChromium(executablePath) {
  const profile = await mkdtemp(path.join(tmpdir(), 'pello-chromium-'));
  try {
    const browser = await puppeteer.launch({
      executablePath,
      headless: true,
      pipe: true,
      ignoreDefaultArgs: true,
      args: chromiumFlags(profile),
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
      await close();
      await rm(profile, { recursive: true, force: true });
    };
    return browser;
  } catch (error) {
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
}
